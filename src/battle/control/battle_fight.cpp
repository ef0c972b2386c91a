/*
 * Carries a battle from each reported kill or hit to its effect on the HUD and the outcome. A kill
 * is scored and counted, then catchUp lets the stage manage its waves and compares the counts with
 * the targets. A cleared location starts a timed move to the next one, which ends by calling
 * catchUp again, while a cleared stage schedules GameComplete. Damage goes to the armour while it
 * is selected and to the health otherwise. Much of this hangs on isRunning(), so hits outside the
 * running battle do nothing.
 */
#include <numeric>
#include "foundation/old_lines.h"

#include "battle/control/game_scene_controller.h"
#include "battle/control/score_manager.h"
#include "battle/player/camera_shake.h"
#include "battle/stage/cut_scene.h"
#include "battle/stage/level_organiser.h"
#include "foundation/constants.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/ui_controller.h"
#include "interface/popups/popup_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

// Both ends are included, so {3, 4} plays voice 3 or voice 4.
struct VoiceLines {
    int first, last;
};

constexpr VoiceLines alertLines{3, 4};
constexpr VoiceLines killLines{6, 8};
constexpr VoiceLines chatterLines{9, 16};

constexpr float secondsBetweenShakes = 5;
constexpr float healthThatShowsDamage = 90;

// Stays silent when there is no sound controller.
void say(VoiceLines lines, AudioSource* source = nullptr) {
    if (hub().soundController) hub().soundController->playVoice(dice().whole(lines.first, lines.last), source);
}

} // namespace

// The order matters: score, head shots and location counts are updated before the test for a
// running battle, so a kill during the intro still counts towards the targets. Such a kill is not
// acted on here, but the catchUp in startTouches reads the counts once the battle runs.
void GameSceneController::IncrementEnemiesCountWithTypeNew(int type, int bodyId) {
    hub().scoreManager->SetScores(type);
    if (bodyId == headShotBodyId) {
        ++totalHeadShots;
        ShowShotBadge("Head");
    }
    SingleLocationTask& kills = missionLocationProgress.getCurrentLocation();
    if (type >= killKind::soldier && type <= killKind::helicopter) ++kills.listOfTask[type];
    // CheckGameProgressNew adds up listOfTask alone, so specialObjectiveTask does not move the
    // kill count on the HUD.
    if (type == killKind::objective) ++kills.specialObjectiveTask;
    logOldLine("IncrementEnemiesCountWithType ");

    if (!isRunning() || introInProgress) return logInfo("A kill outside the running battle is only counted");
    // Two of the four equally likely values pass, so about half of the kills get a voice line.
    if (dice().whole(0, 3) < 2) say(killLines);
    catchUp();
}

// Called after a kill in the running battle, when the battle starts and when a new location is
// reached, since each of these can change what the stage has to do next.
void GameSceneController::catchUp() {
    currentLevelMeta->ManageAndGenerateWaves();
    CheckGameProgressNew();
}

// Adds up the kills of each location for the HUD, then tests whether the current location and the
// whole stage are cleared. With 4 kills in one location, 3 in the next and a stage total of 10,
// the HUD gets 0.7 and 7 of 10.
void GameSceneController::CheckGameProgressNew() {
    // The stage's kills so far, as the total they stand against is the whole stage's.
    int current = 0;
    for (const SingleLocationTask& location : missionLocationProgress.listOfLocations)
        current = std::accumulate(location.listOfTask.begin(), location.listOfTask.end(), current);
    const int total = currentLevelMeta->locationWavesMeta.totalLevelEnemies;
    // A stage without counted enemies would divide by zero, so it shows no progress instead.
    uiController->setMissionStats(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0);
    uiController->setMissionStatsCount(current, total);

    // The HUD is already up to date here, so a late call still refreshes the numbers but cannot
    // clear a location or win the stage a second time.
    if (isGameOver || isGameCompleted || !missionLocationProgress.getCurrentLocIsCleared(missionLocationTasks)) return;
    const bool allCleared = missionLocationProgress.getIsCleared(missionLocationTasks);
    if (!allCleared) LocationCleared();
    logOldLine("GameSCeneController :: CheckGameProgressNew : Level Cleared ");
    if (!allCleared) return;
    // Set before the two-second wait, not after it: isRunning() turns false at once, which stops
    // the clock and further damage, and a repeated call returns above instead of scheduling
    // GameComplete twice.
    isGameCompleted = true;
    callAfter(2, "GameComplete", &GameSceneController::GameComplete);
}

void GameSceneController::LocationCleared() {
    const bool hasNext = missionLocationProgress.currentLocation < std::ssize(missionLocationProgress.listOfLocations);
    // The exchange marks the change as begun and tells whether it already was. Kills during the
    // routine's waits can lead here again, and without the flag each would start another routine
    // and skip a location. The flag is left alone when hasNext is false, as only the routine
    // resets it.
    if (hasNext && !std::exchange(changingLocation_, true)) start(PerformLocationClearSpecificFunctionality());
}

// Takes three seconds: one before the popup, and two while it stays up.
Routine GameSceneController::PerformLocationClearSpecificFunctionality() {
    co_await seconds(1);
    hub().uiPopUpManager->ShowPopUp("MediumPopUp", PopUpBase{.description = "Location Cleared", .screenStayTime = 2});
    co_await seconds(2);
    if (currentLevelMeta->currentLocationMeta->locationClearedAction != 0)
        currentLevelMeta->object().get<LevelCameraAnimationController>()->setAnimation();
    // The index moves first, so that the stage updates to the new location.
    missionLocationProgress.incrementCurrentLocation();
    currentLevelMeta->UpdateCurrentLocation();
    // Cleared before catchUp, because that call may find the new location cleared already and must
    // be able to start the next change.
    changingLocation_ = false;
    catchUp();
}

void GameSceneController::endSpecificAnimationOperation() {
    currentLevelMeta->object().get<LevelCameraAnimationController>()->animationComplete();
}

void GameSceneController::ShowShotBadge(std::string_view part) {
    uiController->showShotTypeText(part == "Head" ? "+head shot！！！" : "Shooting the human body !!!");
}

// Sets canAlert, which isBattleAlerted and isFightOn read. The chatter starts after a random 4 to
// 7 seconds and then repeats every 8.
void GameSceneController::AlertEnemies() {
    canAlert = true;
    hub().eventManager->BulletFired();
    say(alertLines);
    callRepeating(static_cast<float>(dice().whole(4, 7)), 8, "PlayVoices", &GameSceneController::PlayVoices);
}

void GameSceneController::PlayVoices() {
    // The repeating call goes on after the battle ends, so the test here is what keeps it quiet
    // then.
    if (isRunning()) say(chatterLines, sceneControllerSource.get());
}

void GameSceneController::SetPlayersHealth(float damage) {
    if (!isRunning()) return;
    if (isArmourSelected)
        damageArmour(damage);
    else
        damageHealth(damage);
}

// Damage beyond what the armour has left is not passed on to the health: with 10 points left, a
// hit of 30 ends the armour and leaves PlayerHealth as it was. The next hit goes to the health, as
// isArmourSelected is now false.
void GameSceneController::damageArmour(float damage) {
    armourHealth -= damage;
    if (armourHealth > 0) {
        uiController->setArmourHealth(armourHealth);
        if (now() - lastShakeTime > secondsBetweenShakes) lastShakeTime = now();
        return;
    }
    isArmourSelected = false;
    uiController->setArmourHealth(0);
    uiController->hideArmourBar();
    uiController->ShowRunTimePopup("Armour Ended!!");
}

void GameSceneController::damageHealth(float damage) {
    PlayerHealth -= damage;
    // The limit itself does not count: from 100, a hit of 10 leaves 90 and shows nothing, while a
    // hit of 11 does.
    if (PlayerHealth < healthThatShowsDamage) showDamageEffect();
    // PlayerHealth may fall below zero, but the bar is never given a negative value.
    uiController->setHealth(std::max(PlayerHealth, 0.0f));

    // A fatal hit declares the defeat and does not shake the camera. Other hits shake it at most
    // once in five seconds, so that rapid fire does not keep it shaking.
    if (PlayerHealth <= 0) {
        declareDefeat(lostByHealth);
    } else if (const auto shake = findFirst<CameraShake>(); shake && now() - lastShakeTime > secondsBetweenShakes) {
        shake->ShakeCamera(0.6f, 0.5f);
        lastShakeTime = now();
    }
    if (Constants::isSoundOn() && sceneControllerSource) sceneControllerSource->playOneShot(playerHitSound, 0.7f);
}

void GameSceneController::RefillHealth() {
    PlayerHealth = fullHealth;
    uiController->setHealth(fullHealth);
}

void GameSceneController::showDamageEffect() {
    uiController->showDamageEffect();
}

void GameSceneController::AnimalPointed() {
    if (++animalInDangerCount > 0) uiController->ShowDangerAlert();
}

// The count stops at zero. If a surplus call took it to -1, the next AnimalPointed would only
// bring it back to 0 and the alert would not show.
void GameSceneController::AnimalInSafe() {
    animalInDangerCount = std::max(animalInDangerCount - 1, 0);
    if (animalInDangerCount == 0) uiController->HideDangerAlert();
}

void GameSceneController::showPop() {
    hub().uiPopUpManager->ShowPopUp(
        "LargePopUp", PopUpBase{.description = std::to_string(++ifv), .isCancelBtn = true, .screenStayTime = 2});
}

} // namespace redoubt
