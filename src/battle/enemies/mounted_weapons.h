#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace redoubt {

/// The launchers of an enemy vehicle, fired by their place in a list. A place that holds none fires nothing.
class MountedWeapons : public Component {
public:
    std::vector<Ref<SceneObject>> WeaponLists;
    int CurrentWeapon = 0;

protected:
    /// A damage of 0 leaves the projectiles their own.
    void shoot(int index, float damage) const;
    void selectAndShoot(int index, float damage) { shoot(CurrentWeapon = index, damage); }
};

class TankWeaponController final : public MountedWeapons {
public:
    void machineFire() { selectAndShoot(0, lightDamage); }
    void tankRocket() { selectAndShoot(1, lightDamage); }
    void LaunchWeapon() { shoot(CurrentWeapon, lightDamage); }
    void LaunchWeapon(int index) { selectAndShoot(index, heavyDamage); }
    void LaunchWeaponn() { shoot(1, heavyDamage); }

private:
    static constexpr float lightDamage = 0.6f;
    static constexpr float heavyDamage = 8;
};

class HeliWeaponsController final : public MountedWeapons {
public:
    void helimachineFiring() { shoot(0, 0); }
    void LaunchWeapon() { shoot(CurrentWeapon, 0); }
    void LaunchWeapon(int index) { selectAndShoot(index, 0); }
    void LaunchWeaponn() { shoot(0, 0); }
};

} // namespace redoubt
