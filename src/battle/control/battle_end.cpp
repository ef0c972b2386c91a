/*
 * Ends a battle in defeat or victory, and takes a defeat back when the player continues.
 * declareDefeat marks the battle as over at once; a moment later GameOverAccordingToMode tells the
 * listeners and either offers a retry or shows the failure. retryGame restarts the clock and the
 * crosshair that initialGameOver stopped.
 */
#include "battle/control/game_scene_controller.h"
#include "economy/adverts/ads_manager.h"
#include "foundation/constants.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/ui_controller.h"
#include "platform/audio/audio_source.h"

namespace redoubt {
namespace {

constexpr int lastModeWithoutOffer = 5;
constexpr float secondsGainedByContinuing = 100;

} // namespace

// The battle is over from this moment, so that no later hit loses it again and no later kill wins it.
void GameSceneController::declareDefeat(int mode) {
    isGameOver = true;
    gameOverMode = mode;
    callAfter(0.1f, "GameOverAccordingToMode", &GameSceneController::GameOverAccordingToMode);
}

void GameSceneController::GameOverAccordingToMode() {
    // A win recorded in the 0.1 seconds since declareDefeat stands.
    if (isGameCompleted) return;
    hub().eventManager->GameOver();
    initialGameOver();
    if (gameOverMode == lostByHealth || gameOverMode == lostByTime)
        showRetryScreenWithMode();
    else if (gameOverMode > lostByTime && gameOverMode <= lastModeWithoutOffer)
        FinalGameOver();
}

void GameSceneController::showRetryScreenWithMode() {
    uiController->showRetryPopUp();
}

void GameSceneController::initialGameOver() {
    if (hub().soundController) hub().soundController->PlayGameOver();
    tellWeaponManager("HideCrossHairFunc");
    // Stops the repeating clock; retryGame has to start it again.
    cancelCalls("showTime");
    isGameOver = true;
}

void GameSceneController::GameOver() {
    // Also returns after declareDefeat, which sets isGameOver before its delayed call.
    if (isGameOver || isGameCompleted) return;
    initialGameOver();
    uiController->DisabLeAllControls();
    FinalGameOver();
}

void GameSceneController::FinalGameOver() {
    start(waitToShowUI());
}

Routine GameSceneController::waitToShowUI() {
    uiController->showFailedPopUp();
    co_await seconds(2.5f);
    uiController->ShowLevelFailedUI();
    if (hub().adsManager) hub().adsManager->showInterstitial("LevelClear");
}

void GameSceneController::retryGame(float offerSeconds) {
    // Clearing isGameOver below makes a second call do nothing, so one defeat cannot earn the
    // extra time twice.
    if (!isGameOver || (gameOverMode != lostByHealth && gameOverMode != lostByTime)) return;
    isGameOver = false;
    // Makes up for the time the offer took. After an offer of 8 seconds, a defeat by time moves
    // startTime by 108 seconds in all, one by health by 8.
    startTime += offerSeconds;
    if (gameOverMode == lostByHealth)
        RefillHealth();
    else
        startTime += secondsGainedByContinuing;
    callRepeating(0.5f, 0.2f, "showTime", &GameSceneController::showTime);
    hub().eventManager->GameRetried();
    tellWeaponManager("showCrossHairFunc");
    catchUp();
}

void GameSceneController::GameComplete() {
    if (Constants::isMusicOn() && sceneControllerSource) sceneControllerSource->playOneShot(CompleteSound, 1);
    tellWeaponManager("HideCrossHairFunc");
    start(winingSequence());
}

// The popup comes 1.1 seconds into the routine and the level screen 2 seconds after it.
Routine GameSceneController::winingSequence() {
    co_await seconds(0.5f + 0.6f);
    uiController->showCompletePopUp();
    co_await seconds(2);
    uiController->ShowLevelCompleteUI();
    if (hub().adsManager) hub().adsManager->showInterstitial("LevelClear");
}

} // namespace redoubt
