#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class Image;
class StoreManager;
class StoreUIController;
class Text;
class UpgradeItemUI;
class WeaponManagerStore;
struct UpgradeItem;

/// Shows one gun at a time, and sells it and its upgrades for cash.
class WeaponsUIController final : public Component {
public:
    int currentGunId = 0;
    Ref<WeaponManagerStore> weaponManager;
    Ref<StoreManager> storeManager;
    Ref<StoreUIController> storeScreen; ///< Lends its not-enough panel.
    std::vector<Ref<SceneObject>> guns; ///< What shows each gun.
    Ref<SceneObject> purchaseBtn;
    Ref<Text> purchaseCost;
    Ref<Text> GunName;
    std::vector<Ref<UpgradeItemUI>> upgradeItemsArray; ///< A row for each track.
    std::vector<Ref<SceneObject>> selectedItem;

    void RightClicked();
    void LeftClicked();
    void GunClicked(int gunId);
    void GunBuyClicked();
    void UpgradePressed(const UpgradeItem& track);

    void NotEnoughCoins();
    void setSelectedItem();
    bool checkIsGunUnlocked() const;
    void UpdateUIDetails();

private:
    void onFirstFrame() override;
    void turnTo(int gunId);
    /// Takes the price, or opens the not-enough panel.
    bool charge(int price);
};

/// One track of the shown gun: how far it has come, and the next level with its price.
class UpgradeItemUI final : public Component {
public:
    Ref<WeaponsUIController> weaponsUI;
    const UpgradeItem* item = nullptr;
    Ref<SceneObject> upgradeBtn;
    Ref<Text> upgradeCost;
    Ref<Image> currentVal, afterUpgradeVal;
    Ref<Text> currentFigure, nextFigure; ///< The values that the bars stand for.

    void setDetails(const UpgradeItem& track) { show(track, true); }
    void ShowLockedDetails(const UpgradeItem& track) { show(track, false); }
    void upgradeBtnPressed();

private:
    void show(const UpgradeItem& track, bool isGunOwned);
};

} // namespace redoubt
