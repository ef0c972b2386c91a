/*
 * Assembles the air strike as a single inactive object that carries the screen overlay and a
 * `BombingRun`. The run receives templates for the jet and the bomb, so buildJet() is only stored
 * here and no jet exists yet.
 */
#include "content/rigs/air_strike_effect.h"

#include "content/hud/hud.h"
#include "content/projectiles/projectiles.h"
#include "platform/particles/trail.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/model.h"
#include "weapons/launchers/movers.h"
#include "weapons/projectiles/bombing_run.h"

namespace redoubt {

namespace {

void buildJet(SceneObject& jet) {
    jet.add<Model>("projectiles/jet");
    // Without this the jet would sink while its mover drives it.
    jet.add<RigidBody>().useGravity = false;
    auto& mover = jet.add<MoverBullet>();
    mover.Speed = 70;
    mover.SpeedMax = 260;
    mover.SpeedMult = 40;
    mover.Lifetime = 8;
    // Mirrors one vapour trail to either side, 3 behind the jet's origin.
    for (const float side : {-4.9f, 4.9f}) {
        auto& vapour = jet.addChild("Wing tip", {side, 0, -3}).add<Trail>();
        vapour.seconds = 0.9f;
        vapour.width = 0.35f;
        vapour.glow = 0;
    }
}

} // namespace

SceneObject& buildAirStrike(Scene& scene) {
    SceneObject& strike = scene.create("Air strike");
    strike.setActive(false);
    addAirStrikeOverlay(strike);
    auto& run = strike.add<BombingRun>();
    run.jet = {"Jet", buildJet};
    run.bomb = projectiles::bomb();
    run.jetSound = SoundClip("explosions/jet_pass");
    return strike;
}

} // namespace redoubt
