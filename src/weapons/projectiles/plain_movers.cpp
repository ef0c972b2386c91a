/*
 * Moves bullets by setting their position each frame, and ends each flight by a clock. Two of the
 * movers fly straight on and ignore the player's collider; the third checks its path and stops at
 * the first hit. The pooled ones start their clock anew on each activation, so a reused bullet
 * gets its full life.
 */
#include "weapons/projectiles/plain_movers.h"

#include "battle/control/object_pool.h"
#include "platform/physics/physics.h"
#include "platform/scene/find.h"

namespace redoubt {

namespace {

void ignorePlayer(const SceneObject& bullet) {
    const Ref<SceneObject> player = findByTag("Player");
    const Ref<Collider> own = bullet.get<Collider>(), theirs = player ? player->get<Collider>() : nullptr;
    if (own && theirs) ignoreCollision(*own, *theirs);
}

void flyOn(SceneObject& bullet, float speed) {
    bullet.setPosition(bullet.position() + bullet.forward() * speed * frameTime());
}

} // namespace

void Bullet_FPsTps::onActivate() {
    ignorePlayer(object());
    startTime = now();
}

void Bullet_FPsTps::onFrame() {
    now() - startTime < 3 ? flyOn(object(), speed) : ObjectPool::instance()->PoolObject(object());
}

void Bullet_TpsFps::resendToPool() {
    object().setPosition({});
    ObjectPool::instance()->PoolObject(object());
}

void Bullet_TpsFps::onActivate() {
    callAfter(life, "resendToPool", &Bullet_TpsFps::resendToPool);
    hasHit = false;
    // The direction is fixed here, so turning the object later does not bend the flight.
    velocity = object().forward() * static_cast<float>(speed);
}

void Bullet_TpsFps::onFrame() {
    if (hasHit) return;
    const Vec3 oldPos = object().position(), newPos = oldPos + velocity * frameTime();
    // Checks the whole step, not just its end. At speed 500 and 50 frames a second a step is 10
    // long, enough to jump over a wall.
    const auto hit = linecast(oldPos, newPos);
    hasHit = hit.has_value();
    object().setPosition(hit ? hit->point : newPos);
}

void TestBulletMover::onActivate() {
    ignorePlayer(object());
    startTime = realTime();
}

void TestBulletMover::onFrame() {
    // Real time decides the end, while frame time drives the movement.
    realTime() - startTime < 2 ? flyOn(object(), speed) : object().destroy();
}

} // namespace redoubt
