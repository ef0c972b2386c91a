#pragma once

#include "battle/enemies/common_enemy_behaviour.h"

namespace redoubt {

class WeaponLauncher;

/// A fixed gun that turns toward the player and fires on a timer. It counts as an objective, and its wreck stays.
class QzFixedGunnerWeaponController final : public CommonEnemyBehaviour {
public:
    /// The second one fires the rockets.
    std::vector<Ref<WeaponLauncher>> WeaponLists;
    int CurrentWeapon = 0;
    bool gameOver = false;
    /// The first is switched on over the wreck.
    std::vector<Ref<SceneObject>> particles;

    void DoAttack();
    void shootViaMachine();
    void shootViaRocket() { shoot(1); }
    void machineFire();
    void LaunchWeapon(int index) { shoot(CurrentWeapon = index); }
    void tankRocket() { shootViaRocket(); }
    SceneObject& GetCurrentPlayerTransform() const;
    void DiedAtBase();

private:
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;

    Ref<WeaponLauncher> launcher(int index) const;
    void shoot(int index);
    void ceaseFire();
};

} // namespace redoubt
