/*
 * Takes a battle from the loaded scene to a running clock. onAlive finds the chosen stage, and
 * onFirstFrame copies its settings and starts two routines side by side, one for the player,
 * enemies and intro and one for the surroundings. The briefing follows, either through skipIntro
 * or, without an intro, from the set-up routine itself. startGame then starts the clock, and
 * startTouches makes the battle count as running shortly after. From there onFrame measures the
 * time and declares the defeat when it is used up.
 */
#include <cmath>

#include "battle/control/game_scene_controller.h"
#include "battle/control/score_manager.h"
#include "battle/enemies/destruction_vehicle.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/player/rig_movement.h"
#include "battle/player/rig_registry.h"
#include "battle/stage/designer_missions.h"
#include "battle/stage/level_organiser.h"
#include "battle/stage/light_maps.h"
#include "economy/adverts/ads_manager.h"
#include "economy/wallet/store_manager.h"
#include "foundation/catalogue/mission_reader.h"
#include "foundation/constants.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/ui_controller.h"
#include "interface/popups/tutorial.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "weapons/inventory/weapon_selector.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

// The index is checked at both ends before use. With strengths of 50 and 120, armour 1 gives 120,
// while -1 and 2 give the unarmoured figure.
float GameSceneController::armourPoints(int selectedArmour) {
    // A battle begun without armour keeps this figure until one is put on, which sets its own.
    constexpr float unarmoured = 100;
    const std::vector<int>& strengths = hub().storeManager->armourPackItemCount;
    return selectedArmour >= 0 && selectedArmour < std::ssize(strengths) ? float(strengths[selectedArmour])
                                                                         : unarmoured;
}

// Mission 1 uses Scene_1 for stages up to 4. Stage 5 of mission 1 and stage 1 of mission 2 both
// give Scene_2.
std::string GameSceneController::environmentOf(int mission, int stage) {
    return mission == 1 && stage <= 4 ? "Scene_1" : "Scene_2";
}

// Publishes this controller and looks up what onFirstFrame relies on. The stage may come back
// empty, which is dealt with there.
void GameSceneController::onAlive() {
    ins() = *this;
    uiController = findFirst<UIController>();
    hub().gameSceneController = *this;
    selectedMission = hub().SelectedMission;
    selectedlevel = hub().SelectedLevel;
    currentLevelMeta = findFirst<MissionManager>()->stage(selectedMission, selectedlevel);

    // Has to happen before onFirstFrame, which reads the store through the hub for the armour.
    if (!findFirst<StoreManager>()) DummyManager->add<StoreManager>();
    if (!findFirst<ScoreManager>()) DummyManager->add<ScoreManager>();
    sceneval = environmentOf(selectedMission, selectedlevel);
    sceneControllerSource = object().get<AudioSource>();
}

void GameSceneController::onFirstFrame() {
    uiController->showLoading();
    // Leaves for the menu before the stage is dereferenced and before a routine that needs it is
    // started.
    if (!currentLevelMeta) {
        logError("Mission {} has no stage {}", selectedMission, selectedlevel);
        return scenes().load("MainMenuNew");
    }
    if (hub().soundController) hub().soundController->PlayInGameMusic();

    LevelOrganiser& stage = *currentLevelMeta;
    stage.object().setActive(true);
    totalTime = stage.levelTime;
    isIntroNeeded = stage.isIntroNeeded;
    hub().airStrikeController = stage.airStrikeController;
    // Only loads the strength. Hits still go to the health until isArmourSelected is set.
    armourHealth = armourPoints(hub().storeManager->GetSelectedArmour());
    // Both come from the same waves: kills are counted in the first, and CheckGameProgressNew
    // compares it with the second.
    missionLocationProgress = MissionLocationTask(stage.locationWavesMeta, false);
    missionLocationTasks = MissionLocationTask(stage.locationWavesMeta, true);

    start(SetInitialParameters());
    if (hub().adsManager) hub().adsManager->HideBanner("AdMob");
    // Counts as a shake just made, so the camera cannot shake in the first five seconds from here.
    lastShakeTime = now();
    uiController->setMissionStatsCount(0, stage.locationWavesMeta.totalLevelEnemies);
    start(LoadScene());
}

// Loads at 0.4 seconds and makes the scene active at 1.6, leaving the load 1.2 seconds. That is
// well before SetInitialParameters hides the loading screen at about 3.1 seconds.
Routine GameSceneController::LoadScene() {
    co_await seconds(0.4f);
    scenes().loadOnTop(sceneval);
    co_await seconds(1.2f);
    scenes().makeActive(sceneval);
}

// Runs by fixed waits: player and guns at 0.4 seconds, enemies at 0.8, the intro at 1.0, and the
// loading screen goes at about 3.1. These steps do not wait for LoadScene, so a changed delay in
// one routine has to be checked against the other.
Routine GameSceneController::SetInitialParameters() {
    co_await seconds(0.4f);
    // The rig is chosen before the guns are set, because setGunsParameters arms whichever
    // controller is current.
    if (!isIntroNeeded) setPlayer();
    setGunsParameters();
    co_await seconds(0.4f);
    currentLevelMeta->InitEnemies();
    co_await seconds(0.2f);
    showIntro();
    co_await seconds(1.4f + 0.1f + 0.6f);
    uiController->HideLoading();
    // During an intro the briefing is left to skipIntro. If startGame has already run,
    // briefingClosed_ keeps the briefing from opening over the battle.
    if (!introInProgress && !briefingClosed_) showBriefingWithoutIntro();
}

// The controller is switched first, so that the joystick and the position that follow are set with
// the stage's own rig current.
void GameSceneController::setPlayer() {
    if (const auto rigs = findFirst<AllGameControllers>()) rigs->setCurrentControllerId(currentLevelMeta->controllerId);
    uiController->ShowCurrentControllerJoystick(currentLevelMeta->isControllerMoveable);
    currentLevelMeta->SetPlayerPosition();
}

// A stage that lists guns decides what the player carries, and an empty list means the guns
// already unlocked. Without rigs or a weapon selector nothing is changed.
void GameSceneController::setGunsParameters() {
    const auto rigs = findFirst<AllGameControllers>();
    const auto inventory = rigs ? rigs->getCurrentController()->object().get<weaponselector>() : nullptr;
    if (!inventory) return;
    const std::vector<GunItem>& guns = currentLevelMeta->gun.gunItems;
    if (guns.empty())
        inventory->setUnlockedGuns();
    else
        inventory->SetDefaultGuns(guns);
}

void GameSceneController::showIntro() {
    // skipIntro may have run during the waits before this step, and an intro started after it
    // would leave introInProgress set beside an open briefing.
    if (!isIntroNeeded || briefed_) return;
    introInProgress = true;
    introSceneObject = currentLevelMeta->IntroScene;
    introSceneObject->setActive(true);
}

// Ends the intro and opens the briefing, once per controller, as later calls return at the first
// line. The text comes from the catalogue when it has this stage and from the stage itself
// otherwise.
void GameSceneController::skipIntro() {
    if (std::exchange(briefed_, true)) return;
    introInProgress = false;
    if (camSwitcher) camSwitcher->send("DoFade");
    const Stage* stage = MissionReader::Instance().getStageWithMissionandStageId(selectedMission, selectedlevel);
    uiController->ShowDescriptionPanel(stage ? stage->stageBriefings : currentLevelMeta->levelDescription);
    // The intro objects stay for another 1.5 seconds after the fade is requested.
    callAfter(1.5f, "DestroyIntroScene", &GameSceneController::DestroyIntroScene);
}

// skipIntro comes first because it marks the battle as briefed and fills the panel. When the
// designer's data is loaded, the panel is filled a second time, and that later text is the one
// that stays.
void GameSceneController::showBriefingWithoutIntro() {
    skipIntro();
    uiController->ShowWithOutIntroPanel();
    if (!hub().qzGameDataLoader) return;
    const LevelFromInspector* designed = hub().qzGameDataLoader->findLevel(hub().SelectedMission, selectedlevel);
    uiController->ShowDescriptionPanel(designed ? designed->lvlBriefings : currentLevelMeta->levelDescription);
}

void GameSceneController::DestroyIntroScene() {
    // May run more than once, from the timer in skipIntro and from startGame, and also for a stage
    // that had no intro, where the reference is empty.
    if (introSceneObject) introSceneObject->destroy();
}

void GameSceneController::startGame() {
    briefingClosed_ = true;
    startTime = now();
    callAfter(0.3f, "startTouches", &GameSceneController::startTouches);
    // The label refreshes every 0.4 seconds, not every frame, and shows the elapsedTime that
    // onFrame last measured.
    callRepeating(0.5f, 0.4f, "showTime", &GameSceneController::showTime);
    if (Constants::isMusicOn() && sceneControllerSource) sceneControllerSource->play();
    start(checkTutorial());
    DestroyIntroScene();
    tellWeaponManager("showCrossHairFunc");

    for (const auto& soldier : findAll<EnemySoldier>()) soldier->StartWalking();
    for (const auto& vehicle : findAll<DestructionVehicle>()) vehicle->StartMoving();
    hub().eventManager->GameStarted();
    if (playerCopterSource) playerCopterSource->play();
}

// isGameStarted must be set before catchUp, so that what catchUp sets off finds the battle
// running. The call also takes in kills that were reported earlier and only counted.
void GameSceneController::startTouches() {
    isGameStarted = true;
    catchUp();
}

Routine GameSceneController::checkTutorial() {
    co_await seconds(1);
    if (Constants::isTutorialCompleted()) co_return;
    if (const auto tutorial = findFirst<TutorialUIController>()) tutorial->ShowTutorial();
}

// With a totalTime of 300 and a start at 20, the time is up when now() reaches 320.
void GameSceneController::onFrame() {
    if (!isRunning()) return;
    elapsedTime = now() - startTime;
    remainingTime = totalTime - elapsedTime;
    if (remainingTime > 0) return;
    uiController->setTime(getTimeString(0), true);
    declareDefeat(lostByTime);
    // Stops the repeating label, which would otherwise write the elapsed time over the final zero.
    cancelCalls("showTime");
}

void GameSceneController::showTime() {
    uiController->setTime(getTimeString(elapsedTime), false);
}

// Rounds down to whole seconds and treats negative times as 0. 75.9 gives "01 : 15" and 5 gives
// "00 : 05", while 10 to 59 seconds get a leading space, as in " 00 : 42". Hours are not split
// off, so 3700 gives "61 : 40".
std::string GameSceneController::getTimeString(float time) {
    const int whole = std::max(0, static_cast<int>(std::floor(time)));
    return format("{}{:02} : {:02}", whole >= 10 && whole < 60 ? " " : "", whole / 60, whole % 60);
}

void GameSceneController::PlayerMoveEnd() {
    uiController->EnableCurrentControllerUI();
}

// Uses the first path of the current location. The player stays put when there is no location, no
// such path or no listener on the rig.
void GameSceneController::MovePlayerAtStarting() {
    const SingleLocationWaveMeta* location = currentLevelMeta->currentLocationMeta;
    const auto path = location ? location->playerLevelMeta.GetPathOnIndex(0) : nullptr;
    const auto listener = hub().refAllController->getCurrentController()->object().get<PlayerEventListener>();
    if (path && listener) listener->MovePlayer(path);
}

Routine GameSceneController::LoadLightMap(int level) {
    return loadLightMaps(0.5f, level);
}

void GameSceneController::tellWeaponManager(std::string_view message) {
    if (const auto manager = findByTag("WeaponManager")) manager->send(message);
}

} // namespace redoubt
