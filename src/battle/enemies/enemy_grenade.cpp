/*
 * Throws a grenade upward with a spin, pulls it toward its target frame by frame, and sets off the
 * blast when its lifetime ends or a "Damage" message comes. The blast hurts only the rig that the
 * player is in.
 */
#include "battle/enemies/enemy_grenade.h"

#include "battle/enemies/battlefield.h"
#include "battle/player/player_health.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace redoubt {
namespace {

constexpr float tossImpulse = 45;
constexpr float spinImpulse = 30;
constexpr float approachRate = 1.5f; ///< The share of the way left that it covers in a second.
constexpr float effectSeconds = 2;

} // namespace

void GernadeAI::onAlive() {
    callAfter(lifeTime, "Damage", &GernadeAI::Damage);
    RigidBody& body = *object().get<RigidBody>();
    body.addImpulse(object().up() * tossImpulse);
    body.addTorqueImpulse(object().right() * spinImpulse);
}

void GernadeAI::onFrame() {
    // A frame of 0.02 seconds covers 0.03 of the way left, so the approach slows as the target
    // nears.
    object().setPosition(lerp(object().position(), target, frameTime() * approachRate));
}

void GernadeAI::Damage() {
    // The timer and the message can both call this; the flag lets only the first one through.
    if (std::exchange(destroyed_, true)) return;
    object().destroy();
    if (effect) instantiate(effect, object().position()).destroyAfter(effectSeconds);
    for (const auto& collider : overlapSphere(object().position(), range)) {
        SceneObject& caught = collider->object();
        if (caught.hasTag("Player") && &caught == &playerRig()) caught.get<PlayerHealth>()->DamagePlayer(damage, false);
    }
}

} // namespace redoubt
