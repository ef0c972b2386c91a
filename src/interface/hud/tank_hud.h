#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

class WeaponController;

/// A desktop overlay for the `WeaponController` on its object: names the weapon and changes it with the wheel.
class TankHUD final : public Component {
public:
    int currentWeapon = 0;

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onGui() override;

    Ref<WeaponController> weaponManager;
};

} // namespace redoubt
