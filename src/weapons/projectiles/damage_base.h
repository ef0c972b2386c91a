#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "weapons/projectiles/area_damage.h"

namespace redoubt {

enum class BulletType {
    Pistol,
    MachineGun,
    Sniper,
    RPG,
    None,
    EnemyTankBullet,
    ShotGun,
    Gernade,
    // Only for pooled projectiles.
    tps_Pistol,
    tps_ak47,
    tps_machineGun,
};

/// What the scripts share that decide whom a projectile hurts.
class DamageBase : public Component {
public:
    Template Effect;
    Ref<SceneObject> Owner;
    float Damage_ = 20;
    /// The tags of enemies, of the player and of obstacles.
    std::vector<std::string> TargetTag{"Enemy"};
    bool Explosive = false;
    float ExplosionRadius = 1;
    float ExplosionForce = 1000;

protected:
    const std::string& enemyTag() const { return TargetTag.at(0); }
    const std::string& playerTag() const { return TargetTag.at(1); }
    const std::string& obstacleTag() const { return TargetTag.at(2); }

    void ignoreOwner() const;
    /// Places a short-lived copy of `Effect` that rises along `up`.
    void showEffect(Vec3 up = worldUp) const;
    /// Runs the blast, and then removes the projectile.
    Routine explodeAndVanish(Blast blast);
};

/// What bullets and rockets share, pooled or not.
class BulletDamage : public DamageBase {
public:
    /// When clear, contact does nothing.
    bool HitedActive = true;
    bool isEnemyBullet = false;
    int DamageForQzCharacter = 20;
    BulletType bulletType = BulletType::None;

    /// Passes `Damage_` to a `DamageManager` on what was hit.
    void NormalDamage(const Contact& collision) const;

protected:
    /// What a bullet of no type does to an enemy, and a tank's gun to the player.
    static constexpr float grazeDamage = 5;
    static constexpr float tankBulletDamage = 0.3f;

    bool isFromGun() const;
    bool passesThrough(const SceneObject& hit) const { return hit.hasTag("Particle") || hit.hasTag(object().tag()); }
    /// A direct hit on the soldier, vehicle or animal that `hit` is a part of, on the part that `hit` is.
    void hurtEnemy(SceneObject& hit, float damage) const;
};

/// Shows or hides whatever can be seen or heard of a projectile: its own mesh, and all that lies below it.
void showProjectile(SceneObject& projectile, bool shown);

} // namespace redoubt
