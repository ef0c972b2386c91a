/*
 * Runs the store's screens on top of the wallet kept by `StoreManager`. Choosing an offer stores
 * its index and redraws from it, and medical packs and armour are then bought by that same index
 * for cash; missiles and air strikes are bought directly for coins. A purchase that the balance
 * does not cover takes nothing and opens a panel instead. While the store is active it listens to
 * `UIUpdate`, which refreshes the three stock counts.
 */
#include "economy/store/store_screen.h"

#include "economy/adverts/ads_manager.h"
#include "economy/feedback.h"
#include "economy/wallet/store_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "interface/hud/ui_controller.h"
#include "interface/startup/battle_loading.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/find.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

namespace {

/// The arrows stop short of the heaviest armour.
constexpr int armoursOnArrows = 3;
// Closing the store sets this screen, so the next opening starts here and not where the player
// left.
constexpr int reopeningScreen = 1;
// Two sub-screens lie over the others, and going back from them stays in the store.
constexpr int overlayScreen = 5;
constexpr int lastScreen = 7;

// Carries a step past either end round to the other: with 3 entries, -1 gives 2 and 3 gives 0.
int wrapped(int index, std::ptrdiff_t count) {
    return index < 0 ? static_cast<int>(count) - 1 : index >= count ? 0 : index;
}

} // namespace

void StoreUIController::onAlive() {
    // A manager already in the scene is used first. One is added otherwise, because the other
    // methods use the reference without checking it.
    refStoreManager = findFirst<StoreManager>();
    if (!refStoreManager) refStoreManager = object().add<StoreManager>();
}

void StoreUIController::onActivate() {
    // `onFrame` compares this number with the current frame to ignore the key press that opened
    // the store.
    openedOnFrame_ = frameCount();
    SetInitialValues();
    EventManager::UIUpdate.subscribe(*this, &StoreUIController::UpdateUI);
    // Reading the flag also clears it, so it hides the button for one opening only.
    continueBtn->setActive(!std::exchange(hub().shopOpened, false));
    if (hub().adsManager) hub().adsManager->showInterstitial("StoreSelection");
}

void StoreUIController::onFrame() {
    // The press that opened the store, as Escape on mission selection does, has already moved one screen.
    if (input().keyPressed(Key::Escape) && frameCount() != openedOnFrame_) BackClicked();
}

void StoreUIController::onMessage(const Message& message) {
    message.answer("OpenInApp", *this, &StoreUIController::OpenInApp);
}

void StoreUIController::onDeactivate() {
    for (const auto& screen : storeScreens) {
        if (screen) screen->setActive(false);
    }
    storeScreenId = reopeningScreen;
    // Pairs with the subscription in `onActivate`; otherwise a closed store would go on being
    // updated, and reopening it would subscribe again.
    EventManager::UIUpdate.unsubscribe(*this, &StoreUIController::UpdateUI);
}

void StoreUIController::SetInitialValues() {
    UpdateUI();
    switchTo(storeScreenId);
    showMediPack();
    showArmour();
}

void StoreUIController::UpdateUI() {
    mediPackTotalCount->setText(refStoreManager->GetMediPackCount());
    missilePackTotalCount->setText(refStoreManager->GetMissileCount());
    airStrikePackTotalCount->setText(refStoreManager->GetAirStrikeCount());
}

void StoreUIController::switchTo(int screenId) {
    // The number, the visible screen and the highlighted tab change together here, since
    // `BackClicked` decides by the number alone.
    storeScreenId = screenId;
    feedback::showOnly(storeScreens, screenId);
    feedback::showOnly(selectedPanel, screenId);
}

void StoreUIController::MainScreenitemClicked(int screenId) {
    // This has to be stored before `switchTo` overwrites the current number, as `BackClicked`
    // returns to it from the overlay.
    previousScreenId = storeScreenId;
    switchTo(screenId);
    playButtonClick();
}

void StoreUIController::showMediPack() {
    mediPackSingleCost->setText(refStoreManager->mediPackCoinPrice.at(mediPackIndex));
    mediPackSingleValue->setText(refStoreManager->mediPackItemCount.at(mediPackIndex));
    feedback::showOnly(mediItemsBig, mediPackIndex);
    feedback::showOnly(mediSelectedItem, mediPackIndex);
}

void StoreUIController::MediPackClicked(int offer) {
    mediPackIndex = offer;
    showMediPack();
    playButtonClick();
}

void StoreUIController::MediPackRightClicked() {
    logOldLine(" medi pack {}", mediPackIndex);
    // The number of prices sets where the arrows wrap: with three offers, a step right from index
    // 2 leads to 0.
    MediPackClicked(wrapped(mediPackIndex + 1, std::ssize(refStoreManager->mediPackCoinPrice)));
}

void StoreUIController::MediPackLeftClicked() {
    MediPackClicked(wrapped(mediPackIndex - 1, std::ssize(refStoreManager->mediPackCoinPrice)));
}

void StoreUIController::MediPackBuyClicked() {
    StoreManager& wallet = *refStoreManager;
    const int price = wallet.mediPackCoinPrice.at(mediPackIndex);
    const int count = wallet.mediPackItemCount.at(mediPackIndex);
    // Cash equal to the price is enough. The price and the count were read with `at`, so a bad
    // index throws before anything is taken.
    if (wallet.GetTotalCashCount() < price) {
        notEnoughCoins();
    } else {
        wallet.consumeCash(price);
        wallet.GiveMediPack(count);
        feedback::purchase();
    }
    // The displays are told after a refusal as well as after a purchase.
    feedback::walletChanged();
    playButtonClick();
}

// The member pointer picks the stock to fill, so missiles and air strikes share one payment path.
// Both callers look up the price and the count first, so an offer outside the lists throws before
// coins are spent.
void StoreUIController::buyForCoins(int price, void (StoreManager::*give)(int), int count) {
    StoreManager& wallet = *refStoreManager;
    if (wallet.GetTotalCoinsCount() < price) {
        notEnoughCoins();
    } else {
        wallet.consumeCoins(price);
        (wallet.*give)(count);
        feedback::purchase();
        feedback::walletChanged();
    }
    UpdateUI();
}

void StoreUIController::MissilePackClicked(int offer) {
    const StoreManager& wallet = *refStoreManager;
    buyForCoins(wallet.missilePackCoinPrice.at(offer), &StoreManager::GiveMissile,
                wallet.missilePackItemCount.at(offer));
}

void StoreUIController::AirStrikePackClicked(int offer) {
    const StoreManager& wallet = *refStoreManager;
    buyForCoins(wallet.airStrikePackCoinPrice.at(offer), &StoreManager::GiveAirStrike,
                wallet.airStrikePackItemCount.at(offer));
}

// The result also serves as an index into `armourEquippedTextures` and `armourEquppedText`, so
// those lists must follow the order of the states. Ownership is tested first: an armour that is
// selected but not bought still counts as for sale.
StoreUIController::ArmourState StoreUIController::stateOf(int armour) const {
    if (!refStoreManager->isArmourPurchased(armour)) return forSale;
    return refStoreManager->GetSelectedArmour() == armour ? worn : owned;
}

void StoreUIController::showArmour() {
    // The small buttons show the state of their own armour; the lines after the loop deal with the
    // chosen one.
    for (int armour = 0; armour < std::ssize(armourEquipBtns); ++armour) {
        armourEquipBtns[armour]->picture = armourEquippedTextures.at(stateOf(armour));
    }
    armourEquipBtnNew->picture = armourEquippedTextures.at(stateOf(armourPackIndex));
    feedback::showOnly(armourEquppedText, stateOf(armourPackIndex));
    armourPackSingleCost->setText(refStoreManager->armourPackCoinPrice.at(armourPackIndex));
    armourSingleValue->setText(refStoreManager->armourPackItemCount.at(armourPackIndex));
    feedback::showOnly(armourItemsBig, armourPackIndex);
    feedback::showOnly(armourSelectedItem, armourPackIndex);
}

void StoreUIController::ArmourPackClicked(int armour) {
    armourPackIndex = armour;
    showArmour();
    playButtonClick();
}

void StoreUIController::ArmourRightClicked() {
    // The limit is smaller than the range that can be chosen directly. From armour 2 a step right
    // gives 0, and so does one from armour 3, because 4 is also past the limit.
    ArmourPackClicked(wrapped(armourPackIndex + 1, armoursOnArrows));
}

void StoreUIController::ArmourPackLeftClicked() {
    ArmourPackClicked(wrapped(armourPackIndex - 1, armoursOnArrows));
}

void StoreUIController::ArmourPackBuyClicked() {
    StoreManager& wallet = *refStoreManager;
    const int price = wallet.armourPackCoinPrice.at(armourPackIndex);
    // An armour already bought is put on without payment.
    if (stateOf(armourPackIndex) != forSale) {
        wallet.SetSelectedArmour(armourPackIndex);
    } else if (wallet.GetTotalCashCount() < price) {
        notEnoughCoins();
        feedback::walletChanged();
        playButtonClick();
    } else {
        wallet.consumeCash(price);
        wallet.setArmourPurchased(armourPackIndex);
        // A new armour is worn as soon as it is paid for.
        wallet.SetSelectedArmour(armourPackIndex);
        feedback::purchase();
        feedback::walletChanged();
    }
    // Redrawn in all three cases, so the button and its text match the wallet again.
    showArmour();
}

void StoreUIController::BackClicked() {
    playButtonClick();
    // From screen 2 with the overlay 5 open, the first press returns to 2 and the second closes
    // the store. Screen 7 leads to screen 0, and a number above 7 gets only the click sound.
    if (storeScreenId == overlayScreen) {
        switchTo(previousScreenId);
    } else if (storeScreenId == lastScreen) {
        switchTo(0);
    } else if (storeScreenId < lastScreen) {
        object().setActive(false);
        feedback::showMainMenu();
        if (const auto display = findFirst<UIController>()) display->UpdateAllLabels();
        // Time is restarted only if `OpenInApp` noted a frozen battle. The note is cleared in the
        // same step, so a later visit from the menu leaves the time scale alone.
        if (std::exchange(checkForTimescale, false)) setTimeScale(1);
    }
}

void StoreUIController::ContinuePressed() {
    // In a battle there is nothing to load, so continuing means the same as going back.
    if (isGamePlay) return BackClicked();
    playButtonClick();
    startClicked();
}

void StoreUIController::startClicked() {
    playButtonClick();
    if (loadingGamePlay) loadingGamePlay->LoadScene();
}

void StoreUIController::notEnoughCoins() {
    // The panel becomes a sibling of the store, whose object must therefore have a parent.
    instantiate(findTemplate("NotEnoughCashUI"), *object().parent());
}

void StoreUIController::OpenInApp(bool frozeTheBattle) {
    // The flag is only ever raised here: a later call with false does not cancel a restart that is
    // still due.
    if (frozeTheBattle) checkForTimescale = true;
    notEnoughCoins();
}

} // namespace redoubt
