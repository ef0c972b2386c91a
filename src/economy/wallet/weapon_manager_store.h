#pragma once

#include <string>
#include <vector>

#include "platform/scene/long_lived.h"

namespace redoubt {

/// One upgrade track of a gun. Level 0 is the gun as bought.
struct UpgradeItem {
    std::string name; ///< Part of the saved key, so it differs within a gun.
    int id = 0;       ///< The track's position in its gun.
    std::vector<float> values;
    std::vector<int> cost; ///< The cash that it takes to reach each level.
    int purchasedIndex = 0;

    void initializeItem(int gunId);
    /// Raises the level, if there is a higher one, and saves it.
    void incrementPurchasedIndex(int gunId);
    void setPurchasedIndex(int level) { purchasedIndex = level; }
    int lastLevel() const { return static_cast<int>(values.size()) - 1; }

    float GetCurrentItemValues() const { return GetItemValuesById(purchasedIndex); }
    int GetCurrentItemCost() const { return GetItemCostById(purchasedIndex); }
    float GetItemValuesById(int level) const { return values.at(level); }
    int GetItemCostById(int level) const { return cost.at(level); }
};

/// A gun as the shop knows it.
struct GunModel {
    enum Track { clipSizeTrack, damageTrack, reloadTimeTrack, zoomTrack, fireRateTrack, totalBulletsTrack, trackCount };

    std::string name;
    int id = 0;
    int weaponCost = 0; ///< In cash.
    // Copies made by `updateAllValues`, all but the fire rate rounded. Battles read the tracks themselves.
    int clipSize = 0;
    float damage = 0;
    float reloadTime = 0;
    float zoomValue = 0;
    float fireRate = 0;
    int totalBullets = 0;
    std::vector<UpgradeItem> upgradeItems; ///< By `Track`.

    void initializeGun();
    void updateAllValues();

    /// Charges nothing, and leaves the copies as they are.
    void BuyUpgradeById(int track) { GetUpgradeItemById(track).incrementPurchasedIndex(id); }
    void upgradeClipSize();
    void upgradeDamage();

    UpgradeItem& GetUpgradeItemById(int track) { return upgradeItems.at(track); }
    const UpgradeItem& GetUpgradeItemById(int track) const { return upgradeItems.at(track); }
    const UpgradeItem& GetClipSizeItem() const { return GetUpgradeItemById(clipSizeTrack); }
    const UpgradeItem& GetDamageItem() const { return GetUpgradeItemById(damageTrack); }
};

/// The player's guns outside battle: which are unlocked, and how far each is upgraded.
class WeaponManagerStore final : public LongLived<WeaponManagerStore> {
public:
    /// A gun's position here is its id everywhere.
    std::vector<GunModel> gunModels;

    bool GetIsGunUnlocked(int gunId) const;
    /// Charges nothing.
    void PurchaseGun(int gunId);
    GunModel& GetGunModelWithId(int gunId) { return gunModels.at(gunId); }

private:
    void onAlive() override;
};

} // namespace redoubt
