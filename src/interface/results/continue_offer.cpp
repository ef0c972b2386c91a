/*
 * Runs the countdown of the continue offer and ends it in one of two ways: cancel makes the loss
 * final, while resumeBattle returns to the fight after a payment or a video. isTimerOn is true
 * only while the offer is open, and each way out checks it, so a video that reports back late
 * changes nothing.
 */
#include "interface/results/continue_offer.h"

#include "battle/control/game_scene_controller.h"
#include "economy/adverts/host_bridge.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "interface/popups/popup_manager.h"
#include "interface/results/continuing.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

void RetryUIController::onActivate() {
    windowActiveTime = now();
    const int mode = hub().gameSceneController->gameOverMode;
    if (mode == GameSceneController::lostByTime) detail->setText("Times Up !!!");
    if (mode == GameSceneController::lostByHealth) detail->setText("Out of Health, Enemies attacked on you badly");
    timerSprite->setFill(1);
    isTimerOn = true;
}

void RetryUIController::onFirstFrame() {
    if (!Instance()) Instance() = *this;
}

void RetryUIController::onFrame() {
    constexpr float fillPerSecond = 0.2f;
    // At 0.2 a second, the full sprite is empty after five seconds. The countdown goes on while
    // the window about missing cash is open.
    timerSprite->setFill(timerSprite->fill() - frameTime() * fillPerSecond);
    if (timerSprite->fill() <= 0) cancel();
}

void RetryUIController::onDeactivate() {
    isTimerOn = false;
    // The window is a child of the offer and would otherwise show again with the next one.
    if (notEnoughWindow_) notEnoughWindow_->destroy();
}

void RetryUIController::cancel() {
    if (!isTimerOn) return;
    hub().gameSceneController->FinalGameOver();
    object().setActive(false);
}

void RetryUIController::ContinueWithCashOrGold() {
    // With a price of 500, the cost is 500 at a retryCount of 0 and 1500 at 2.
    const int cost = price * (retryCount + 1);
    if (!isTimerOn) return;
    if (!canAfford(cost)) return InstantiateNotEnoughPanel();
    resumeBattle();
    hub().storeManager->consumeCash(cost);
}

void RetryUIController::OnWatchVideo() {
    Android_Vantor_Ads::showVideo(Android_Vantor_Ads::revive);
}

void RetryUIController::WatchVideoResurrection() {
    if (isTimerOn) resumeBattle();
}

void RetryUIController::resumeBattle() {
    hub().gameSceneController->retryGame(now() - windowActiveTime);
    object().setActive(false);
}

void RetryUIController::ContinueWithVideo() {
    requestContinueVideo(*this, [this](int type) { RewardedVideoCallBack(type); });
}

void RetryUIController::InstantiateNotEnoughPanel() {
    notEnoughWindow_ = openWindow("NotEnoughCashUI", object());
}

} // namespace redoubt
