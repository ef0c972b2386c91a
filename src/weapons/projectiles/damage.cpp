/*
 * Decides when a single-shot projectile or a thrown grenade goes off, and what it hurts. For
 * Damage, a contact deals the direct hit and then calls Active, which ends the projectile or
 * starts its area blast; with HitedActive clear, the timer calls Active instead. DamageGernade
 * deals no direct hit: landing and fuse both schedule its Active. TargetTag must list the enemy,
 * player and obstacle tags in that order, since they are read by index and a list that is too
 * short throws.
 */
#include "weapons/projectiles/damage.h"

#include "battle/animals/animal_controller.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/player/player_health.h"
#include "battle/player/rig_registry.h"
#include "economy/wallet/weapon_manager_store.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {

using enum BulletType;

void Damage::Active() {
    // Both contact and timer lead here, and the timer calls again on each frame once it is due, so
    // only the first call may act.
    if (std::exchange(spent_, true)) return;
    object().setTag("Untagged");
    showEffect(Explosive ? worldUp : surfaceNormal_);
    if (bulletType == RPG) object().send("Kill");
    if (!Explosive) return object().destroy();

    // The object is hidden rather than destroyed, because explodeAndVanish still needs it after
    // the blast and removes it itself.
    showProjectile(object(), false);
    logOldLine("hit lengt {}", overlapSphere(object().position(), ExplosionRadius).size());
    start(explodeAndVanish({.radius = ExplosionRadius}));
}

void Damage::ExplosionDamage1() {
    const Vec3 center = object().position();
    // The loop goes by collider, not by target, so an enemy with two colliders in reach is handled
    // twice. Enemies and the player are looked up on the root, obstacles on the object that was
    // hit.
    for (const Ref<Collider>& collider : overlapSphere(center, ExplosionRadius)) {
        if (!collider) continue;
        SceneObject &hit = collider->object(), &root = hit.root();
        if (root.hasTag(enemyTag()) && !isEnemyBullet && (bulletType == RPG || bulletType == Gernade)) {
            if (const auto enemy = root.get<CommonEnemyBehaviour>())
                enemy->ApplyDamage(DamageForQzCharacter, "normal", 0.3f, true);
        } else if (hit.hasTag(playerTag())) {
            if (const auto player = root.get<PlayerHealth>()) player->DamagePlayer(Damage_, false);
        } else if (!isEnemyBullet && hit.hasTag(obstacleTag())) {
            if (const auto obstacle = hit.get<ObstacleExplosion>()) obstacle->setDamage(isRocket ? 800 : 100);
        }
    }
    pushBodies(center, ExplosionRadius, ExplosionForce);
}

void Damage::onFirstFrame() {
    takeStoreDamage();
    ignoreOwner();
    timetemp = now();
}

void Damage::onFrame() {
    // This is the fuse for projectiles that contact does not set off. With TimeActive at 3 and a
    // first frame at time 10, it goes off on the first frame at 13 or later.
    if (!HitedActive && now() >= timetemp + TimeActive) Active();
}

void Damage::onContact(const Contact& collision) {
    Collider& own = *object().get<Collider>();
    SceneObject& hit = *collision.object;
    own.setEnabled(false);
    surfaceNormal_ = collision.normal;
    // These two go off on whatever they touch, even with HitedActive clear. The direct hit below
    // can still follow, and the later call of Active then does nothing.
    if (bulletType == RPG || bulletType == Gernade) {
        logOldLine("oncollided");
        Active();
    }
    if (!HitedActive || passesThrough(hit)) return;

    const bool dealtWith = isEnemyBullet ? hitForEnemy(hit) : hitForPlayer(hit);
    if (!dealtWith && bulletType == Gernade && hit.hasTag("Player")) return own.setEnabled(true);
    if (!isEnemyBullet) hitAnimalZone(hit);
    Active();
}

// Overwrites DamageForQzCharacter by bullet type: a fixed 100 for the heavy ones, the store's
// current value for the rest of the guns listed. Without a store, or for a type not named here,
// the value set on the projectile stays.
void Damage::takeStoreDamage() {
    constexpr int rifleId = 1, shotgunId = 2;
    const Ref<WeaponManagerStore> store = hub().weaponManager;
    if (!store) return;
    const auto damageOf = [&](int gunId) {
        return roundToInt16(store->GetGunModelWithId(gunId).GetDamageItem().GetCurrentItemValues());
    };
    if (bulletType == Sniper || bulletType == RPG || bulletType == Gernade) DamageForQzCharacter = 100;
    if (bulletType == Pistol || bulletType == MachineGun) DamageForQzCharacter = damageOf(rifleId);
    if (bulletType == ShotGun) DamageForQzCharacter = damageOf(shotgunId);
}

bool Damage::hitForPlayer(SceneObject& hit) {
    // A hit zone is tagged for its surface, and is a part of the enemy all the same.
    if (hit.hasTag(enemyTag()) || hit.get<PartDetector>()) {
        logOldLine(" collision inside");
        // A rocket leaves the harm to its blast, yet the hit still counts as dealt with.
        if (!isRocket) hurtEnemy(hit, DamageForQzCharacter);
        logOldLine(" collision after");
        return true;
    }
    const auto obstacle = hit.hasTag(obstacleTag()) ? hit.get<ObstacleExplosion>() : nullptr;
    if (obstacle) obstacle->setDamage(isRocket ? 300 : 50);
    return bool(obstacle);
}

bool Damage::hitForEnemy(SceneObject& hit) {
    // Only the rig in use can be hurt. Another object tagged as the player is reported as not
    // dealt with.
    if (!hit.hasTag("Player") || activeRig().get() != &hit) return false;
    const Ref<PlayerHealth> player = hit.get<PlayerHealth>();
    if (player && bulletType == EnemyTankBullet) player->DamagePlayer(tankBulletDamage, false);
    if (player && bulletType == None) player->DamagePlayer(Damage_, false);
    return true;
}

// Runs in addition to hitForPlayer and goes by component, not by tag. A gun's bullet deals
// DamageForQzCharacter, a bullet of no type only grazeDamage, and a rocket nothing.
void Damage::hitAnimalZone(const SceneObject& hit) {
    const Ref<AnimalPartDetector> zone = hit.get<AnimalPartDetector>();
    if (!zone) return;
    logOldLine(" collision inside");
    if (!isRocket && isFromGun()) zone->ApplyDamage(DamageForQzCharacter);
    if (!isRocket && bulletType == None) zone->ApplyDamage(grazeDamage);
    logOldLine(" collision after");
}

void DamageGernade::Active() {
    showEffect();
    if (!Explosive) return;
    // The fuse and the landing may both have a call waiting under this name. Dropping them keeps
    // the grenade from exploding a second time.
    cancelCalls("Active");
    isCollided = true;
    if (const auto mesh = object().getInChildren<MeshRenderer>()) mesh->object().destroy();
    start(explodeAndVanish({.radius = ExplosionRadius, .manner = Blast::Manner::grenade, .push = ExplosionForce}));
}

void DamageGernade::onAlive() {
    callAfter(7, "Active", &DamageGernade::Active);
    ignoreOwner();
}

void DamageGernade::onContact(const Contact& collision) {
    if (isCollided) return;
    const SceneObject& hit = *collision.object;
    logOldLine("collider{}", hit.tag());
    if (hit.hasTag("Particle") || hit.hasTag("Player")) return;
    isCollided = true;
    logOldLine("colli{}", hit.name());
    // The fuse from onAlive keeps running, and the earlier call wins. A grenade that lands after 2
    // seconds explodes at 3; one that lands after 6.5 explodes at 7.
    callAfter(1, "Active", &DamageGernade::Active);
}

} // namespace redoubt
