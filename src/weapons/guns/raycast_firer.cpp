/*
 * Casts the rays of shots and melee strikes and applies what they hit: a push, damage and an
 * impact mark chosen by the surface's tag. Both ways of striking go through castAndPush, then
 * damage, then the marks, and look at the object again after the damage. Each frame a further ray
 * straight ahead colours the crosshair and drives the auto-fire flag. RaycastBulletHandler does
 * the same sorting into enemy, obstacle and other surface for hits that are handed to it.
 */
#include "weapons/guns/raycast_firer.h"

#include "battle/control/game_scene_controller.h"
#include "battle/control/object_pool.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"
#include "platform/ui/image.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {
namespace {

constexpr float bulletDamageToObstacles = 150;

bool isEnemy(SceneObject& part) {
    // A body part is known by its own detector; failing that, the root of its hierarchy decides.
    return part.get<PartDetector>() || part.root().get<CommonEnemyBehaviour>();
}

void hurtObstacle(SceneObject& obstacle, float damage) {
    if (const auto explosive = obstacle.get<ObstacleExplosion>()) explosive->setDamage(damage);
}

Quat upright(const RayHit& hit) {
    // Tilts an effect modelled with its up axis pointing outward so that it stands on the surface;
    // on level ground this is no rotation at all.
    return rotationBetween(worldUp, hit.normal);
}

SceneObject& placeImpact(const Template& effect, const RayHit& hit) {
    // The random turn is applied first, about the effect's own up axis, so marks vary without
    // leaning off the surface.
    return instantiate(effect, hit.point, upright(hit) * aroundAxis(dice().below(-90, 90), worldUp));
}

void stickImpact(const Template& effect, const RayHit& hit) {
    // As a child of what was hit, the mark moves and disappears with it.
    placeImpact(effect, hit).setParent(hit.object.get());
}

} // namespace

void alertBattle() {
    const Ref<GameSceneController> battle = hub().gameSceneController;
    if (battle && !battle->canAlert) battle->AlertEnemies();
}

void raycastfire::Fired() {
    // Only this firer's first shot raises the alarm; the exchange makes later calls do nothing.
    if (!std::exchange(firstFired, true)) alertBattle();
}

void raycastfire::fire() {
    Fired();
    for (int pellet = 0; pellet < projectilecount; ++pellet) {
        const std::optional<RayHit> hit = castAndPush(inaccuracy, range, force);
        // A pellet that misses must not end the loop, as the others have directions of their own.
        if (!hit) continue;
        hurtEnemyAt(*hit->object, damage);
        // The damage may have removed the object, which leaves the reference empty; markSurface
        // dereferences it without a test.
        if (hit->object) markSurface(*hit);
    }
}

void raycastfire::fireMelee() {
    const std::optional<RayHit> hit = castAndPush(strike.spread, strike.reach, strike.push);
    if (!hit) return;
    hit->object->sendUp("Damage", strike.damage);
    if (!hit->object) return;
    if (hit->object->hasTag("flesh"))
        placeImpact(impactblood, *hit);
    else
        stickImpact(impactmelee, *hit);
}

std::optional<RayHit> raycastfire::castAndPush(float spread, float length, float push) {
    const float up = dice().between(-spread, spread);
    const float right = dice().between(-spread, spread);
    // The offsets are added to a forward vector of length 1, so spread grows with distance: 0.02
    // strays up to about 2 m each way at 100 m.
    const Vec3 direction = object().forward() + object().up() * up + object().right() * right;
    std::optional<RayHit> hit = raycast({object().position(), unit(direction)}, length, mask);
    if (const Ref<RigidBody> body = hit ? hit->collider->body() : nullptr)
        body->addForceAt(object().forward() * push, hit->point);
    return hit;
}

void raycastfire::markSurface(const RayHit& hit) {
    // Pairs each tag with a member pointer, so the template is taken from this firer. Explosive
    // obstacles share the metal mark.
    static constexpr std::pair<std::string_view, Template raycastfire::*> marks[] = {
        {"concrete", &raycastfire::impactconcrete},
        {"nodecal", &raycastfire::impactnodecal},
        {"metal", &raycastfire::impactmetal},
        {"wood", &raycastfire::impactwood},
        {"water", &raycastfire::impactwater},
        {"glass", &raycastfire::impactglass},
        {"ExplosiveObstacles", &raycastfire::impactmetal},
    };
    SceneObject& surface = *hit.object;
    if (surface.hasTag("Untagged")) {
        SceneObject& dust = placeImpact(impactnormal, hit);
        dust.setLocalAngles(dust.localAngles() * Vec3(0, 1, 1));
        dust.setParent(&surface);
    }
    for (const auto& [tag, mark] : marks)
        if (surface.hasTag(tag)) stickImpact(this->*mark, hit);

    if (surface.hasTag("flesh")) surface.sendUp("hitvector", hit.point);
    // Blood is placed without a parent, unlike the marks above, so it stays where the hit was.
    if (surface.hasTag("flesh") || surface.hasTag("Enemy")) placeImpact(impactblood, hit);
    if (surface.hasTag("ExplosiveObstacles")) hurtObstacle(surface, damage);
}

void raycastfire::onFrame() {
    const std::optional<RayHit> hit = raycast({object().position(), object().forward()}, range, mask);
    isAimOnTarget = hit && isEnemy(*hit->object);
    // With autoFire off the flag can be cleared here but not raised: one set before it was
    // switched off lasts until the aim leaves the target.
    if (autoFire || !isAimOnTarget) rayCastFirerAutoFireAim = isAimOnTarget;
    aim->color = isAimOnTarget ? rgb(0xff3b30) : rgb(0x3dff62);
}

void RaycastBulletHandler::InitBullet(const RayHit& hit, float damage) {
    logOldLine(" coming bullet{}", hit.object->tag());
    // Enemies are tested first, so one that also bears the obstacle tag takes the enemy branch
    // only.
    if (isEnemy(*hit.object)) {
        hurtEnemyAt(*hit.object, damage);
        ApplyEffect(hit);
    } else if (hit.object->hasTag("ExplosiveObstacles")) {
        // The damage passed in counts for enemies alone; an obstacle takes the fixed 150.
        hurtObstacle(*hit.object, bulletDamageToObstacles);
    } else {
        placeHitEffect(hit);
    }
}

void RaycastBulletHandler::ApplyEffect(const RayHit& hit) {
    // The pool may have nothing to give; the wound is then left out and the ordinary hit effect
    // still appears.
    if (const Ref<SceneObject> wound = ObjectPool::instance()->GetObjectForType("EnemyHitEffect_Pool")) {
        // Placed and attached before it is switched on, so a reused wound does not show at its
        // former spot.
        wound->place(hit.point, upright(hit));
        wound->setParent(hit.object.get());
        wound->setActive(true);
    }
    placeHitEffect(hit);
}

void RaycastBulletHandler::placeHitEffect(const RayHit& hit) {
    if (bulletHitEffect) instantiate(bulletHitEffect, hit.point, upright(hit));
}

} // namespace redoubt
