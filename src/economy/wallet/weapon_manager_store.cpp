/*
 * Loads and saves which guns are unlocked and how far their tracks have come. At the start onAlive
 * gives missing keys a default and reads each gun's levels into memory. From then on a level lives
 * both in its UpgradeItem and in the save, while the unlocked state is read from the save each
 * time.
 */
#include "economy/wallet/weapon_manager_store.h"

#include <algorithm>

#include "foundation/game_controller.h"
#include "platform/core/format.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

std::string unlockKey(int gunId) {
    return format("GunUnlocked{}", gunId);
}

std::string levelKey(int gunId, const UpgradeItem& track) {
    return format("Gun{}{}", gunId, track.name);
}

} // namespace

void UpgradeItem::initializeItem(int gunId) {
    const std::string key = levelKey(gunId, *this);
    if (!prefs().has(key)) prefs().setInt(key, 0);
    // The lower bound is applied last because a track without values has a lastLevel of -1 and
    // must still end at 0. A saved 7 on a track of 5 levels loads as 4.
    purchasedIndex = std::max(0, std::min(prefs().getInt(key), lastLevel()));
}

void UpgradeItem::incrementPurchasedIndex(int gunId) {
    purchasedIndex = std::min(purchasedIndex + 1, lastLevel());
    prefs().setInt(levelKey(gunId, *this), purchasedIndex);
}

void GunModel::initializeGun() {
    for (UpgradeItem& track : upgradeItems) track.initializeItem(id);
    updateAllValues();
}

void GunModel::updateAllValues() {
    const auto rounded = [this](Track track) { return roundToInt16(GetUpgradeItemById(track).GetCurrentItemValues()); };
    clipSize = rounded(clipSizeTrack);
    damage = static_cast<float>(rounded(damageTrack));
    reloadTime = static_cast<float>(rounded(reloadTimeTrack));
    zoomValue = static_cast<float>(rounded(zoomTrack));
    fireRate = GetUpgradeItemById(fireRateTrack).GetCurrentItemValues();
    totalBullets = rounded(totalBulletsTrack);
}

void GunModel::upgradeClipSize() {
    BuyUpgradeById(clipSizeTrack);
    updateAllValues();
}

void GunModel::upgradeDamage() {
    BuyUpgradeById(damageTrack);
    updateAllValues();
}

void WeaponManagerStore::onAlive() {
    if (!keepFirstCopy()) return;
    hub().weaponManager = *this;
    for (int gunId = 0; gunId < std::ssize(gunModels); ++gunId) {
        // Only a missing key is written, so earlier purchases survive. Gun 0 starts with 1,
        // unlocked, and the others with 0.
        if (!prefs().has(unlockKey(gunId))) prefs().setInt(unlockKey(gunId), gunId == 0);
        gunModels[gunId].initializeGun();
    }
}

bool WeaponManagerStore::GetIsGunUnlocked(int gunId) const {
    return prefs().getInt(unlockKey(gunId)) != 0;
}

void WeaponManagerStore::PurchaseGun(int gunId) {
    prefs().setInt(unlockKey(gunId), 1);
}

} // namespace redoubt
