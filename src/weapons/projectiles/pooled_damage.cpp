/*
 * Carries a pooled projectile from activation through one contact and back to the pool. onActivate
 * resets it and sets a time limit; onContact marks the surface, deals the harm and ends the
 * flight, through Active for the player's shots and directly for an enemy's. An explosive shot of
 * the player skips the direct hit and runs explode, which returns it once the blast is done. State
 * changed in flight must be restored on activation or deactivation, because the same object flies
 * again. SurfaceImpacts works on its own and only shows an effect.
 */
#include "weapons/projectiles/pooled_damage.h"

#include "battle/animals/animal_controller.h"
#include "battle/control/object_pool.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/player/player_health.h"
#include "battle/player/rig_registry.h"
#include "battle/stage/special_task_object.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {

using enum BulletType;

namespace {

constexpr std::string_view bloodMark = "EnemyHitEffect_Pool", bulletMark = "MetalDecalPool";

void placeFromPool(std::string_view name, const Contact& collision) {
    const Ref<ObjectPool> pool = ObjectPool::instance();
    const Ref<SceneObject> mark = pool ? pool->GetObjectForType(name) : nullptr;
    if (!mark) return;
    mark->place(collision.point, rotationBetween(worldUp, collision.normal));
    // As a child of what was hit, the mark moves along with it.
    mark->setParent(collision.object.get());
    mark->setActive(true);
}

} // namespace

void Damage_Tps::lendDamage(float damage) {
    // Only the first loan saves the original. With a Damage_ of 20, loans of 35 and then 50 still
    // lead back to 20 when onDeactivate restores it.
    if (!ownDamage_) ownDamage_ = Damage_;
    Damage_ = damage;
}

void Damage_Tps::Active() {
    showEffect(Explosive ? worldUp : surfaceNormal_);
    Explosive ? start(explode()) : resendToPool();
}

void Damage_Tps::resendToPool() {
    // Without pooling, or with no pool present, the object is destroyed instead.
    if (!isPooling || !ObjectPool::instance()) return object().destroy();
    ObjectPool::instance()->PoolObject(object());
    isCollided = false;
    object().setPosition({});
}

void Damage_Tps::ApplyEffect(const Contact& collision) {
    // A mark on the player would hang in the air before the camera.
    if (collision.object->hasTag("Ground") || collision.object->hasTag("Player")) return;
    placeFromPool(collision.object->hasTag("Enemy") ? bloodMark : bulletMark, collision);
}

void Damage_Tps::onActivate() {
    ignoreOwner();
    isCollided = false;
    // A shot that hits nothing comes back by this call. onDeactivate cancels it, so that it cannot
    // cut short the next flight.
    callAfter(4, "resendToPool", &Damage_Tps::resendToPool);
    // An earlier flight may have ended in explode, which hides the projectile.
    showProjectile(object(), true);
}

void Damage_Tps::onDeactivate() {
    cancelCalls("resendToPool");
    Damage_ = std::exchange(ownDamage_, std::nullopt).value_or(Damage_);
    if (!isPooling) object().destroy();
}

void Damage_Tps::onContact(const Contact& collision) {
    // One contact is answered per flight. The flag is cleared for the next one on return and again
    // on activation.
    if (std::exchange(isCollided, true)) return;
    SceneObject& hit = *collision.object;
    surfaceNormal_ = collision.normal;
    if (Explosive && !isEnemyBullet) {
        if (!hit.hasTag("Player")) Active();
        return;
    }

    // The mark comes before the test of HitedActive, so a bullet that does no harm still leaves
    // one.
    if (isDecalsNeeded) markHit(collision);
    if (!HitedActive) return;
    // The flight ends here too, but without harm or effect.
    if (passesThrough(hit)) return resendToPool();
    if (isEnemyBullet) {
        hitForEnemy(hit);
        resendToPool();
    } else {
        hitForPlayer(hit);
        Active();
    }
}

void Damage_Tps::markHit(const Contact& collision) const {
    const SceneObject& hit = *collision.object;
    // A hit zone may carry the tag of its surface, so the component counts as flesh as well as the
    // tag. Flesh gets only the blood mark; other things go through ApplyEffect and also show the
    // bullet's own effect.
    const bool isFlesh = hit.get<PartDetector>() || hit.hasTag(enemyTag());
    if (isFlesh && !hit.hasTag("Player")) return placeFromPool(bloodMark, collision);
    ApplyEffect(collision);
    showEffect(collision.normal);
}

// The first match takes the whole hit: enemy tag, then hit zone, then obstacle, then objective. A
// zone tagged as an enemy therefore goes through hurtEnemy, where the bullet type also counts.
void Damage_Tps::hitForPlayer(SceneObject& hit) const {
    if (hit.hasTag(enemyTag())) {
        hurtEnemy(hit, Damage_);
    } else if (const auto zone = hit.get<PartDetector>()) {
        zone->ApplyDamage(Damage_);
    } else if (const auto obstacle = hit.hasTag("ExplosiveObstacles") ? hit.get<ObstacleExplosion>() : nullptr) {
        obstacle->setDamage(bulletType == RPG ? 300 : 50);
    } else if (const auto objective = hit.get<SpecialTaskObject>()) {
        objective->ApplyDamage(100);
        logOldLine(" collision inside");
    }
    if (hit.get<AnimalPartDetector>()) logOldLine(" collision inside");
}

void Damage_Tps::hitForEnemy(const SceneObject& hit) const {
    const bool isPlayer = (hit.hasTag("Player") && activeRig().get() == &hit) || hit.hasTag("MachineGunPlayer");
    // The health may sit above the object that was hit, so the parents are searched too. Without
    // it the hit does nothing.
    const Ref<PlayerHealth> player = isPlayer ? hit.getInParents<PlayerHealth>() : nullptr;
    if (!player) return;
    if (bulletType == MachineGun || bulletType == None) player->DamagePlayer1(Damage_);
    if (bulletType == EnemyTankBullet) player->DamagePlayer1(tankBulletDamage);
}

Routine Damage_Tps::explode() {
    logOldLine("Qz : Yes");
    showProjectile(object(), false);
    // A late hit must not be called back before its blast has reached everyone.
    cancelCalls("resendToPool");
    // The obstacle tag is the third entry of TargetTag, so an explosive projectile needs all three
    // or this throws.
    const Blast blast{
        .radius = ExplosionRadius, .obstacleDamage = bulletType == RPG ? 800.0f : 100.0f, .obstacleTag = obstacleTag()};
    Routine damage = areaDamage(object().position(), blast);
    co_await damage;
    co_await nextFrame();
    resendToPool();
}

void SurfaceImpacts::onContact(const Contact& contact) {
    // Uses find rather than indexing, which would add an empty entry for each unlisted tag.
    const auto found = effects.find(contact.object->tag());
    if (found != effects.end()) instantiate(found->second, contact.point, rotationBetween(worldUp, contact.normal));
}

} // namespace redoubt
