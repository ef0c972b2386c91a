/*
 * Lets the player page through the guns, buy the shown one and raise its upgrade tracks. Each page
 * turn and each successful payment ends in UpdateUIDetails, which redraws the screen from the
 * gun's model and hands every UpgradeItemUI row its track. A press on a row's button brings that
 * track back to UpgradePressed. Payment goes through charge first, since neither PurchaseGun nor
 * BuyUpgradeById takes any money.
 */
#include "economy/store/weapon_shop.h"

#include "economy/daily/daily_task_manager.h"
#include "economy/feedback.h"
#include "economy/store/store_screen.h"
#include "economy/wallet/store_manager.h"
#include "economy/wallet/weapon_manager_store.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

namespace {

/// A level's share of the best one. Zoom improves as its field of view shrinks.
float shareOfBest(const UpgradeItem& track, int level) {
    const float value = track.GetItemValuesById(level);
    const float best = track.GetItemValuesById(track.lastLevel());
    // Equality is tested first so that two zeros give 1 and not 0 / 0. A value of 20 against a
    // best of 50 gives 0.4, and 60 against a best of 15 gives 0.25.
    return value == best ? 1 : std::min(value, best) / std::max(value, best);
}

} // namespace

void WeaponsUIController::onFirstFrame() {
    weaponManager = findFirst<WeaponManagerStore>();
    storeManager = hub().storeManager;
    UpdateUIDetails();
}

void WeaponsUIController::RightClicked() {
    turnTo(currentGunId + 1 < std::ssize(guns) ? currentGunId + 1 : 0);
}

void WeaponsUIController::LeftClicked() {
    // From gun 0 the count takes the place of the id, so with 5 guns the step is 5 - 1 = 4, the
    // last one.
    turnTo((currentGunId > 0 ? currentGunId : static_cast<int>(guns.size())) - 1);
}

void WeaponsUIController::GunClicked(int gunId) {
    if (gunId != currentGunId) turnTo(gunId);
}

void WeaponsUIController::turnTo(int gunId) {
    currentGunId = gunId;
    UpdateUIDetails();
    logOldLine("{}", gunId);
    playButtonClick();
}

void WeaponsUIController::setSelectedItem() {
    feedback::showOnly(selectedItem, currentGunId);
}

bool WeaponsUIController::checkIsGunUnlocked() const {
    return weaponManager->GetIsGunUnlocked(currentGunId);
}

void WeaponsUIController::UpdateUIDetails() {
    const GunModel& gun = weaponManager->GetGunModelWithId(currentGunId);
    const bool isOwned = checkIsGunUnlocked();
    feedback::showOnly(guns, currentGunId);
    setSelectedItem();
    purchaseBtn->setActive(!isOwned);
    if (!isOwned) {
        logOldLine("{}", gun.weaponCost);
        purchaseCost->setText(gun.weaponCost);
    }
    // Row i shows track i, so a gun needs at least as many tracks as there are rows:
    // GetUpgradeItemById throws past the end.
    const auto showTrack = isOwned ? &UpgradeItemUI::setDetails : &UpgradeItemUI::ShowLockedDetails;
    for (int row = 0; row < std::ssize(upgradeItemsArray); ++row)
        (*upgradeItemsArray[row].*showTrack)(gun.GetUpgradeItemById(row));
    GunName->setText(gun.name);
}

bool WeaponsUIController::charge(int price) {
    if (storeManager->GetTotalCashCount() < price) {
        NotEnoughCoins();
        return false;
    }
    storeManager->consumeCash(price);
    feedback::purchase();
    return true;
}

void WeaponsUIController::NotEnoughCoins() {
    storeScreen->notEnoughCoins();
}

void WeaponsUIController::GunBuyClicked() {
    // Without this test a second press would charge again for a gun that is already unlocked.
    if (checkIsGunUnlocked()) return;
    if (charge(weaponManager->GetGunModelWithId(currentGunId).weaponCost)) {
        weaponManager->PurchaseGun(currentGunId);
        UpdateUIDetails();
    }
    feedback::walletChanged();
}

void WeaponsUIController::UpgradePressed(const UpgradeItem& track) {
    // At the last level there is no next cost to look up, and incrementPurchasedIndex would leave
    // the level where it is.
    if (track.purchasedIndex >= track.lastLevel()) return;
    if (charge(track.GetItemCostById(track.purchasedIndex + 1))) {
        weaponManager->GetGunModelWithId(currentGunId).BuyUpgradeById(track.id);
        UpdateUIDetails();
        if (hub().taskManager) hub().taskManager->report(TaskType::upgradeBought);
    }
    feedback::walletChanged();
}

void UpgradeItemUI::show(const UpgradeItem& track, bool isGunOwned) {
    // This points into the gun's own upgradeItems, so that vector must not be resized while the
    // row may still be pressed.
    item = &track;
    const int level = track.purchasedIndex;
    const bool isForSale = isGunOwned && level < track.lastLevel();
    currentVal->setFill(shareOfBest(track, level));
    currentFigure->setText(format("{}", track.GetCurrentItemValues()));
    upgradeBtn->setActive(isForSale);
    afterUpgradeVal->object().setActive(isForSale);
    nextFigure->object().setActive(isForSale);
    // A finished track has no level + 1, and reading its value or cost below would throw.
    if (!isForSale) return;
    afterUpgradeVal->setFill(shareOfBest(track, level + 1));
    nextFigure->setText(format("{}", track.GetItemValuesById(level + 1)));
    upgradeCost->setText(track.GetItemCostById(level + 1));
}

void UpgradeItemUI::upgradeBtnPressed() {
    if (item) weaponsUI->UpgradePressed(*item);
}

} // namespace redoubt
