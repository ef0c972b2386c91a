/*
 * Carries out the explosions, thrust and throws of hand-held weapons. The explosives differ in
 * their trigger, such as a timer, a contact or a remote call, but all end in goOff, which swaps
 * the object for its effect and starts the area damage. The object must outlive that damage, so it
 * is hidden first and removed later. The arrow explodes nothing and hurts only what it strikes.
 */
#include "weapons/projectiles/explosives.h"

#include "battle/enemies/common_enemy_behaviour.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "weapons/projectiles/damage_base.h"

namespace redoubt {

namespace {

void thrust(const SceneObject& projectile, float force) {
    // Frames go on during a pause, and their pushes would add up to one great kick.
    if (frameTime() == 0) return;
    if (const auto body = projectile.get<RigidBody>()) body->addRelativeForce(worldForward * force);
}

} // namespace

Routine HandExplosive::goOff(float radius, Quat effectRotation) {
    if (explosion) instantiate(explosion, object().position(), effectRotation);
    showProjectile(object(), false);
    // This hands back the routine of areaDamage without being one itself, so the effect and the
    // hiding happen at the moment of the call, before the caller starts or awaits the damage.
    return areaDamage(object().position(), {.radius = radius, .obstacleDamage = 800});
}

Routine HandExplosive::goOffAndVanish(float radius) {
    Routine damage = goOff(radius, object().rotation());
    co_await damage;
    co_await nextFrame();
    object().destroy();
}

void grenade::explode() {
    // An explosion set off early must not be followed by the timed one.
    cancelCalls("explode");
    start(goOff(explodeRadius, object().rotation()));
    object().destroyAfter(0.7f);
}

void rocket::onFrame() {
    thrust(object(), speed);
}

void rocket::onContact(const Contact&) {
    // The rocket is not removed here. It stays hidden until the lifetime set in onAlive runs out.
    if (!std::exchange(isCollided, true)) start(goOff(explodeRadius, noRotation));
}

void remotebomb::explode(float wait) {
    // Further triggers are ignored, so they neither restart the wait nor add a second blast.
    if (!std::exchange(triggered_, true)) callAfter(wait, "explode", [this] { start(goOffAndVanish(explodeRadius)); });
}

void molotovcocktail::explode() {
    if (std::exchange(isCollided, true)) return;
    if (brokenmodel) instantiate(brokenmodel, object().position(), object().rotation());
    start(goOffAndVanish(explodeRadius));
}

void molotovcocktail::onContact(const Contact&) {
    explode();
}

void arrow::onFrame() {
    thrust(object(), speed);
}

void arrow::onContact(const Contact& contact) {
    SceneObject& hit = *contact.object;
    object().setParent(&hit);
    object().setPosition(contact.point);
    // Once stuck it rides along, and must neither thrust on nor strike what its host carries it through.
    if (const auto own = object().get<Collider>()) own->setEnabled(false);
    if (const auto own = object().get<RigidBody>()) {
        // The body lasts another 0.1 seconds, so it is made kinematic at once to keep forces from
        // moving the arrow meanwhile.
        own->setKinematic(true);
        own->destroyAfter(0.1f);
    }

    if (const auto body = contact.collider->body()) body->addForceAt(object().forward() * 100.0f, contact.point);
    hurtEnemyAt(hit, damage);
}

void GernadeThrow::ThroughIt() {
    const SceneObject& thrown = instantiate(Gernade, origin->position(), lookRotation(object().forward()));
    const Ref<CapsuleCollider> own = object().getInParents<CapsuleCollider>(), theirs = thrown.get<CapsuleCollider>();
    if (own && theirs) ignoreCollision(*own, *theirs);
}

void AimedLob::onFirstFrame() {
    constexpr float shortestFlight = 0.6f;
    const Ref<Camera> camera = Camera::main();
    const SceneObject& eye = camera ? camera->object() : object();
    const Ray sight{eye.position(), eye.forward()};
    const auto hit = raycast(sight, range);
    const Vec3 way = (hit ? hit->point : sight.at(range)) - object().position();
    // The flight time follows the distance, but has a floor for near targets. At 17 a second, 34
    // away takes 2 seconds, while 5 away would take 0.29 and is raised to 0.6.
    const float flight = std::max(glm::length(way) / groundSpeed, shortestFlight);

    RigidBody& body = *object().get<RigidBody>();
    // The upward part makes up for the fall over the whole flight. With a pull of 10 and a flight
    // of 2 seconds it adds 10 upward: 20 gained, 20 lost, so the body arrives at the aimed point.
    body.setVelocity(way / flight + worldUp * (gravityPull * flight / 2));
    body.setAngularVelocity(object().right() * 9.0f);
}

} // namespace redoubt
