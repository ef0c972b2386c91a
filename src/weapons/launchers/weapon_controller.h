#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class WeaponLauncher;

/// A player rig, and its launchers by index: 0 is the rockets, 1 the gun, 2 its twin.
class WeaponController final : public Component {
public:
    std::vector<Ref<SceneObject>> WeaponLists;
    int CurrentWeapon = 0;
    bool doubleMachine = false;
    int initialMissileCount = 1;
    /// Where enemies aim; without one, at the rig itself.
    Ref<SceneObject> targetPoint;

    void LaunchWeapon();
    void LaunchWeapon(int index);
    void LaunchWeaponn() { shoot(1); }
    /// Empty when the rig has no such launcher.
    Ref<WeaponLauncher> launcher(int index) const;

private:
    void onFrame() override;
    void shoot(int index);
};

} // namespace redoubt
