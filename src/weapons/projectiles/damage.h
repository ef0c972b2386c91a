#pragma once

#include "weapons/projectiles/damage_base.h"

namespace redoubt {

/// The harm done by a projectile that is made for one shot. A player's bullet follows the store's upgrades.
class Damage final : public BulletDamage {
public:
    float TimeActive = 0;  ///< Seconds until it goes off, when contact does not set it off.
    bool isRocket = false; ///< Hurts enemies by its blast alone.

    /// Explodes or ends the projectile, once.
    void Active();
    /// An area damage that is over at once, and that can hurt the player.
    void ExplosionDamage1();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onContact(const Contact& collision) override;
    void takeStoreDamage();
    /// Each returns whether the hit was dealt with.
    bool hitForPlayer(SceneObject& hit);
    bool hitForEnemy(SceneObject& hit);
    void hitAnimalZone(const SceneObject& hit);

    float timetemp = 0;
    bool spent_ = false;
    Vec3 surfaceNormal_ = worldUp;
};

/// The harm done by a thrown grenade, a second after it lands or when its fuse runs out.
class DamageGernade final : public DamageBase {
public:
    bool isCollided = false;

    void Active();

private:
    void onAlive() override;
    void onActivate() override { isCollided = false; }
    void onContact(const Contact& collision) override;
};

} // namespace redoubt
