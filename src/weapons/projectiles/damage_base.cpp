/*
 * Supplies the steps shared by single-shot and pooled projectiles: sparing the owner, showing the
 * effect, running a blast to its end, and passing a direct hit on to an enemy or animal. The
 * derived classes decide when to call them; the bullet type decides how much harm a direct hit
 * does.
 */
#include "weapons/projectiles/damage_base.h"

#include "battle/animals/animal_controller.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "weapons/props/breakables.h"

namespace redoubt {

void DamageBase::ignoreOwner() const {
    const Ref<Collider> own = object().get<Collider>(), theirs = Owner ? Owner->get<Collider>() : nullptr;
    // The pair is skipped unless both colliders exist and are enabled.
    if (own && theirs && own->isEnabled() && theirs->isEnabled()) ignoreCollision(*own, *theirs);
}

void DamageBase::showEffect(Vec3 up) const {
    if (Effect) instantiate(Effect, object().position(), rotationBetween(worldUp, up)).destroyAfter(2);
}

Routine DamageBase::explodeAndVanish(Blast blast) {
    Routine damage = areaDamage(object().position(), blast);
    // Waiting for the damage comes first, since it spreads over several frames and the projectile
    // must outlast it.
    co_await damage;
    co_await nextFrame();
    object().destroyAfter(0.1f);
}

void BulletDamage::NormalDamage(const Contact& collision) const {
    if (const auto prop = collision.object->get<DamageManager>()) prop->ApplyDamage(Damage_);
}

bool BulletDamage::isFromGun() const {
    using enum BulletType;
    // The test lists the exceptions, so the pooled types and any type added later count as guns.
    return bulletType != RPG && bulletType != None && bulletType != EnemyTankBullet && bulletType != Gernade;
}

void BulletDamage::hurtEnemy(SceneObject& hit, float damage) const {
    if (!isFromGun() && bulletType != BulletType::None) return;
    // Through a hit zone the enemy learns which part was hit, as from a ray.
    hurtEnemyAt(hit, isFromGun() ? damage : grazeDamage);
    if (const auto animal = hit.root().get<AnimalController>(); animal && isFromGun())
        animal->ApplyDamage(DamageForQzCharacter, "body");
}

void showProjectile(SceneObject& projectile, bool shown) {
    if (const auto mesh = projectile.get<MeshRenderer>()) mesh->setEnabled(shown);
    // Loops over a copy of the list, so a change to the children while they are switched cannot
    // upset it.
    for (SceneObject* child : std::vector(projectile.children())) child->setActive(shown);
}

} // namespace redoubt
