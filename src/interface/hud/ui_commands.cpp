/*
 * Turns button presses and panel events into battle actions. ButtonClicks dispatches on the
 * button's name, and the methods behind it check stock and battle state, act, and then refresh the
 * label concerned. Missiles come from three places: the rig's own allowance, the count under the
 * older preference key, and the wallet. The pause and the popups stop game time with
 * setTimeScale(0), so whatever closes them has to set it back to 1.
 */
#include "foundation/old_lines.h"
#include "interface/hud/ui_controller.h"

#include "battle/control/game_scene_controller.h"
#include "battle/player/rig_movement.h"
#include "battle/player/rig_registry.h"
#include "battle/stage/air_strike.h"
#include "economy/adverts/ads_manager.h"
#include "economy/feedback.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/popups/gift.h"
#include "interface/popups/popup_manager.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "weapons/inventory/ammo_bridge.h"
#include "weapons/launchers/weapon_controller.h"
#include "weapons/launchers/weapon_launcher.h"
#include "weapons/projectiles/explosives.h"

namespace redoubt {
namespace {

constexpr int rocketLauncher = 0;
constexpr float grenadeInterval = 2;
// The older store's keys. Its missiles are fired before the wallet's.
constexpr std::string_view olderMissilesKey = "missilesCount";
constexpr std::string_view olderArmourKey = "armour_selected";

int olderMissiles() {
    // A missing key counts as one missile until a count is first written, and a negative count
    // reads as none.
    return std::max(prefs().getInt(olderMissilesKey, 1), 0);
}

/// False when the rig has no rocket launcher, or that is not ready to fire again.
bool launchRocket(AllGameControllers& rigs) {
    const Ref<WeaponLauncher> launcher = rigs.getCurrentController()->launcher(rocketLauncher);
    if (!launcher || !launcher->isReady()) return false;
    rigs.fire(rocketLauncher);
    return true;
}

bool hasEnded(const GameSceneController& battle) {
    return battle.isGameOver || battle.isGameCompleted;
}

} // namespace

// An unknown name does nothing, and neither does "Pause" while the battle is not running.
// DisabLeAllControls also comes through here, with "FireUp", to release the trigger.
void UIController::ButtonClicks(std::string_view method) {
    if (method == "SkipIntro") {
        ShowWithOutIntroPanel();
        hub().gameSceneController->skipIntro();
        playButtonClick();
    } else if (method == "FireDown" || method == "FireUp") {
        isFire = method == "FireDown";
    } else if (method == "GunChange") {
        ChangeGun();
    } else if (method == "RocketFired") {
        logOldLine("skip");
        checkAvailableRockets();
    } else if (method == "RocketFiredMachine") {
        logOldLine("RocketFiredMachine");
        RocketFired(2);
    } else if (method == "GernadeFired") {
        // The first frame sets gernadePressTime to the current time, so grenades are also refused
        // for the first two seconds of a battle.
        if (now() - gernadePressTime > grenadeInterval) checkGernadeCountTofire();
    } else if (method == "AirStrike") {
        AirstrikeCalled();
        logOldLine("AirStrike");
    } else if (method == "MediPackTapped") {
        MediPackTapped();
        logOldLine("MediPackTapped");
    } else if (method == "Menu") {
        logOldLine("skip");
        playButtonClick();
        scenes().load("MainMenu");
    } else if (method == "Pause" && hub().gameSceneController->isRunning()) {
        logOldLine("Pause");
        playButtonClick();
        ShowPauseUI();
    } else if (method == "ArmourPressed") {
        logOldLine("Armor");
        putOnArmour();
    }
}

void UIController::ChangeGun() {
    // Hides the old gun before gunId flips between 0 and 1; at() throws if either slot is missing.
    guns.at(gunId)->setActive(false);
    gunId = gunId == 0 ? 1 : 0;
    guns.at(gunId)->setActive(true);
    playerAnimator->enableGun(gunId);
}

// Id 1 goes through the stock check and costs a missile; id 2 fires the launcher without touching
// any stock. Other ids do nothing.
void UIController::RocketFired(int refId) {
    if (refId == 1) checkAvailableRockets();
    if (refId == 2) refAllGameControllers->fire(rocketLauncher);
}

int UIController::missilesInStock() {
    // A negative wallet count is taken as zero so that it cannot hide older missiles, and the
    // saturating sum cannot overflow.
    return saturatingAdd(olderMissiles(), std::max(hub().storeManager->GetMissileCount(), 0));
}

void UIController::checkAvailableRockets() {
    if (missilesInStock() <= 0) return ShowStorePopUp();
    // Fires before paying: a launcher that is absent or still reloading costs nothing.
    if (!launchRocket(*refAllGameControllers)) return;
    // One missile is taken from one store. With 1 older and 3 in the wallet, the first shot leaves
    // 0 and 3, the second 0 and 2.
    if (const int older = olderMissiles(); older > 0) {
        prefs().setInt(olderMissilesKey, older - 1);
    } else {
        hub().storeManager->GiveMissile(-1);
    }
    updateLimitedMissileCount();
}

void UIController::RocketFiredFormLimited() {
    // A reference into the current rig, so the decrement below uses up that rig's own allowance.
    // Once it reaches zero, shots are paid for from the stock.
    int& allowance = refAllGameControllers->getCurrentController()->initialMissileCount;
    if (allowance <= 0) {
        checkAvailableRockets();
    } else if (launchRocket(*refAllGameControllers)) {
        --allowance;
    }
    updateLimitedMissileCount();
}

void UIController::checkGernadeCountTofire() {
    if (gernadesVal > 0) {
        gernadePressTime = now();
        logOldLine("GernadeFired");
        playerAnimator->PlayGernadeAnimation();
        // The throw follows half a second into the animation, but the grenade is counted off and
        // the interval starts at the press, so a quick second press cannot spend another.
        callAfter(0.5f, "GernadeFired", &UIController::GernadeFired);
        --gernadesVal;
    }
    updateGernadeCount();
}

void UIController::GernadeFired() {
    playerAnimator->object().get<GernadeThrow>()->ThroughIt();
}

void UIController::AirstrikeCalled() {
    // Nothing happens once the battle is over or where the stage has no air strike controller. The
    // wallet's count is only read here, not reduced.
    if (hasEnded(*hub().gameSceneController) || !hub().airStrikeController) return;
    if (hub().storeManager->GetAirStrikeCount() <= 0) {
        ShowStorePopUp();
    } else {
        hub().airStrikeController->ShowAirstrike();
    }
    updateAirStrikeCount();
}

void UIController::MediPackTapped() {
    GameSceneController& battle = *hub().gameSceneController;
    if (hub().storeManager->GetMediPackCount() <= 0) {
        // An empty stock shows a message here, not the store popup.
        hub().uiPopUpManager->NotEnoughText("Not enough items! ! !");
    } else if (battle.PlayerHealth < GameSceneController::fullHealth && !hasEnded(battle)) {
        // A pack is spent only when health is below full and the battle is still on; otherwise the
        // press costs nothing.
        battle.RefillHealth();
        feedback::purchase();
        hub().storeManager->GiveMediPack(-1);
    }
    updateMediPackCount();
}

void UIController::ShowPauseUI() {
    setTimeScale(0);
    pauseUI->setActive(true);
    if (hub().adsManager) hub().adsManager->showInterstitial("Pause");
}

void UIController::putOnArmour() {
    StoreManager& wallet = *hub().storeManager;
    const int armour = wallet.GetSelectedArmour();
    if (armour == StoreManager::noArmour) return;
    // It may have been bought since the battle began, even after another was used up.
    hub().gameSceneController->armourHealth = GameSceneController::armourPoints(armour);
    // Must come before setArmourHealth, which divides by the armourVal set here.
    scaleArmourBar(armour);
    setArmourHealth(hub().gameSceneController->armourHealth);
    // Also sets isArmourSelected, which keeps initialiseUI from hiding or rescaling the bar while
    // the armour is worn.
    showArmourBar();
    playerArmourButton->setActive(false);
    prefs().setInt(olderArmourKey, -1);
    // Clears the selection but not the local copy of the id, which consumeArmour still needs.
    wallet.SetSelectedArmourNone();
    wallet.consumeArmour(armour);
    feedback::purchase();
}

void UIController::ShowStorePopUp(int) {
    setTimeScale(0);
    storePopUpUI->setActive(true);
}

void UIController::storePopUpCancel(int) {
    setTimeScale(1);
    storePopUpUI->setActive(false);
}

void UIController::OpenInApp() {
    setTimeScale(0);
    showStore();
    storeUI->send("OpenInApp", true);
}

void UIController::AddAmmos() {
    constexpr int price = 100, rounds = 20;
    const auto bridge = findFirst<WeaponAmmoManagerCS>();
    // Without an ammunition bridge in the scene the method leaves before any cash is taken.
    if (!bridge || hub().storeManager->GetTotalCashCount() <= price) return;
    bridge->AddAmmos(rounds);
    hub().storeManager->consumeCash(price);
}

void UIController::GiveGift(int id) {
    setTimeScale(0);
    GiftUI->ShowGift(id);
}

void UIController::GiveGiftVideo(int id) {
    setTimeScale(0);
    GiftUI->ShowGiftAfterVideo(id);
}

void UIController::changeController() {
    // Steps to the next id by way of WeaponSwitcher, which can never see it as equal to the
    // current one.
    WeaponSwitcher(refAllGameControllers->getCurrentControllerId() + 1);
}

void UIController::WeaponSwitcher(int idToSwitch) {
    const int current = refAllGameControllers->getCurrentControllerId();
    // Done before the id changes; it also releases the trigger, so held fire does not carry over
    // to the new rig.
    DisabLeAllControls();
    // Asking for the rig already in use returns to rig 0: on rig 2, a request for 2 gives 0 and a
    // request for 1 gives 1.
    refAllGameControllers->setCurrentControllerId(idToSwitch == current ? 0 : idToSwitch);
    EnableCurrentControllerUI();
    updateLimitedMissileCount();
}

void UIController::MovementTapped(std::string_view direction) {
    const auto movement = findFirst<PlayerMovementController>();
    if (movement && direction == "Left") movement->leftPressed();
    if (movement && direction == "Right") movement->RightPressed();
}

void UIController::crouchTapped() {
    if (const auto movement = findFirst<PlayerMovementController>()) movement->crouchPressed();
}

void UIController::DragDown() {
    // Counts overlapping drags, so touch stays on until the last one ends: two downs and one up
    // leave 1, and canTouch is still true.
    ++count;
    hub().canTouch = true;
}

void UIController::DragUp() {
    // Held at zero, so a stray release cannot cancel out the next press.
    count = std::max(count - 1, 0);
    if (count == 0) hub().canTouch = false;
}

} // namespace redoubt
