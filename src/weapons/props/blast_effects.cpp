/*
 * Gives an explosion its sound and its physical effect, all in the one call made as the component
 * comes alive. Two of the three components also book the removal of their own object there;
 * Explosion does not.
 */
#include "weapons/props/blast_effects.h"

#include "foundation/constants.h"
#include "foundation/varied_sound.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"
#include "weapons/projectiles/area_damage.h"

namespace redoubt {

void explosionForce::onAlive() {
    object().setAngles(myrotation);
    object().destroyAfter(waitTime);
    if (myaudio) playVaried(*myaudio, explodeSounds);
    pushBodies(object().position(), radius, power);
}

void Explosion::onAlive() {
    if (!Sounds.empty()) audio().playAt(dice().pick(Sounds), object().position());
    pushBodies(object().position(), Radius, Force);
}

void ExplosionObject::onAlive() {
    if (!Sounds.empty() && Constants::isSoundOn()) audio().playAt(dice().pick(Sounds), object().position());
    object().destroyAfter(LifeTimeObject);
    // Without a Prefab the loop ends before its first pass, so the sound and the lifetime work
    // without debris.
    for (int i = 0; Prefab && i < Num; ++i) scatterPiece();
}

void ExplosionObject::scatterPiece() {
    Random& random = dice();
    // Drawn in tenths of a unit: 15 for y starts the piece 1.5 above the centre, and y reaches
    // twice as far up as down.
    const Vec3 offset{random.below(-10, 10), random.below(-10, 20), random.below(-10, 10)};
    SceneObject& piece = instantiate(Prefab, object().position() + offset / 10.0f, object().rotation());
    piece.destroyAfter(LifeTimeObject);
    if (const int scale = RandomScale ? random.below(1, Scale) : Scale; Scale > 0) piece.setLocalScale(Vec3(scale));
    // Each axis draws its own factor, so a Force of 0 on y keeps the push level.
    if (const auto body = piece.get<RigidBody>())
        body->addForce(Vec3{random.between(-1, 1), random.between(-1, 1), random.between(-1, 1)} * Force);
}

} // namespace redoubt
