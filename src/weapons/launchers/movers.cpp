/*
 * Each physics step sets a projectile's velocity along its forward axis and then raises its speed;
 * a bullet with `RigidbodyProjectile` is instead turned to face the way its body flies. Frames
 * steer the missile, and activation brings back the launch speed for a pooled projectile's next
 * flight.
 */
#include "weapons/launchers/movers.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"
#include "weapons/projectiles/damage.h"

namespace redoubt {

void ProjectileMover::onActivate() {
    // The first activation keeps the configured speed; later ones restore it after `speedUp` has
    // raised it.
    Speed = launchSpeed_.value_or(Speed);
    launchSpeed_ = Speed;
}

void ProjectileMover::speedUp() {
    if (Speed < SpeedMax) Speed += SpeedMult * stepTime;
}

void MoverBullet::onAlive() {
    if (!IsPooled) object().destroyAfter(Lifetime);
}

void MoverBullet::onStep() {
    if (const auto body = object().get<RigidBody>())
        RigidbodyProjectile ? object().setForward(body->velocity()) : body->setVelocity(object().forward() * Speed);
    speedUp();
}

void MoverMissile::onAlive() {
    if (!IsPooled) object().destroyAfter(LifeTime);
}

void MoverMissile::onActivate() {
    ProjectileMover::onActivate();
    timeCount = now();
    timetorock = 0;
}

void MoverMissile::onStep() {
    const Vec3 wobble = Vec3{dice().between(-1, 1), dice().between(-1, 1), dice().between(-1, 1)} * Noise;
    object().get<RigidBody>()->setVelocity(object().forward() * Speed * stepTime + wobble);
    speedUp();
}

void MoverMissile::onFrame() {
    // With `LifeTime` 5 this starts 4.5 seconds after activation, ahead of the removal at 5 that
    // `onAlive` sets for an unpooled missile.
    if (now() >= timeCount + LifeTime - 0.5f)
        if (const auto warhead = object().get<Damage>()) warhead->Active();

    if (Target) {
        const Quat toTarget = lookRotation(Target->position() - object().position());
        object().setRotation(slerp(object().rotation(), toTarget, frameTime() * Damping));
        // At 0.5 a target more than 60 degrees off the nose is dropped, and a seeker past its
        // delay may take another in this same frame.
        if (alignmentWith(*Target) < TargetLockDirection) Target = nullptr;
    }

    if (!Seeker) return;
    if (timetorock <= DurationLock) {
        ++timetorock;
    } else if (!Target) {
        const auto ahead = targetsAhead(TargetLockDirection, DistanceLock);
        if (!ahead.empty()) Target = ahead.front();
    }
}

} // namespace redoubt
