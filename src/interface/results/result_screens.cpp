/*
 * Handles the buttons, payments and texts of the screens that end or pause a battle. Activating
 * the complete screen pays the player and unlocks the next stage, and its rows come in later, on
 * the "PlayAnimation" message. Activating the failed screen adds to a stored count for the
 * selected stage, from which checkToGiveGift decides on a gift. Both screens leave through
 * UIClicks, which loads scenes by name.
 */
#include "interface/results/result_screens.h"

#include "battle/control/game_scene_controller.h"
#include "battle/control/score_manager.h"
#include "battle/stage/level_organiser.h"
#include "economy/achievements/achievements_manager.h"
#include "economy/adverts/ads_manager.h"
#include "economy/daily/daily_task_manager.h"
#include "economy/wallet/store_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/ui_controller.h"
#include "interface/popups/popup_manager.h"
#include "interface/results/continue_offer.h"
#include "interface/results/continuing.h"
#include "platform/core/format.h"
#include "platform/core/saturating.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace redoubt {
namespace {

constexpr int videoReward = 300;

// The key follows the current selection: stage 4 gives "failedGiftCount4". Counting and checking
// must therefore happen under the same SelectedLevel.
std::string failuresKey() {
    return format("failedGiftCount{}", hub().SelectedLevel);
}

} // namespace

void BaseUI::UIClicks(std::string_view action) {
    playButtonClick();
    if (action == "Replay" || action == "Next") {
        if (const auto display = findFirst<UIController>()) display->showLoading();
        scenes().load("GamePlayFPSMain");
        // A pause leaves time stopped, and the new battle needs it running.
        setTimeScale(1);
    } else if (action == "Menu") {
        scenes().load("MainMenuNew");
    } else if (action == "Resume") {
        object().setActive(false);
        setTimeScale(1);
    } else if (action == "Store") {
        ShowStore();
    }
}

void BaseUI::ShowStore() {
    if (const auto display = findFirst<UIController>()) display->showStore();
}

void LevelCompleteUIController::onAlive() {
    if (successFullText) successFullText->setActive(false);
}

// Every activation pays again, so the screen should be activated once for a win.
void LevelCompleteUIController::onActivate() {
    calculateScores();
    MarkComplete();
}

// Runs once for the component, unlike the payment. Winning stage 1 reports two tasks, the first
// stage and a stage won.
void LevelCompleteUIController::onFirstFrame() {
    const int stage = hub().SelectedLevel;
    if (const auto achievements = hub().achievementManager) {
        if (stage == 1) achievements->updateAchievement(AchievementType::firstStageWon);
        if (stage == 5) achievements->updateAchievement(AchievementType::fifthStageWon);
        if (stage == 10) achievements->updateAchievement(AchievementType::tenthStageWon);
    }
    if (const auto tasks = hub().taskManager) {
        if (stage == 1) tasks->report(TaskType::firstStageWon);
        tasks->report(TaskType::stageWon);
    }
}

void LevelCompleteUIController::onMessage(const Message& message) {
    message.answer("MarkComplete", *this, &LevelCompleteUIController::MarkComplete);
    message.answer("PlayAnimation", *this, &LevelCompleteUIController::PlayAnimation);
}

// The head shot points are a random multiple of ten, not a count of hits. With 200 for enemies, a
// roll of 7 and a health of 75, the total is 200 + 70 + 150 = 420. The labels show the same
// numbers that make up the payment.
void LevelCompleteUIController::calculateScores() {
    ScoreManager& score = *hub().scoreManager;
    score.calculateScores();
    const int enemies = score.totalCashEarned;
    const int headShots = dice().whole(4, 19) * 10;
    const int health = roundToInt16(hub().gameSceneController->PlayerHealth * 2);
    const int total = enemies + headShots + health;
    hub().storeManager->addCash(total);
    hub().storeManager->addXP(score.getTotalXp());

    enemiesPointLbl->setText(enemies);
    headShotLbl->setText(headShots);
    healthlbl->setText(health);
    totalPoints->setText(total);
}

void LevelCompleteUIController::MarkComplete() {
    hub().UnlockNextStage();
}

void LevelCompleteUIController::Next() {
    // Only the first press counts; a second one before the scene changes would skip a stage.
    if (std::exchange(left_, true)) return;
    // With ten stages, winning the tenth leads to the menu, and winning the ninth selects the
    // tenth and loads it.
    if (hub().SelectedLevel >= hub().totalLevels) return UIClicks("Menu");
    ++hub().SelectedLevel;
    UIClicks("Next");
}

void LevelCompleteUIController::PlayAnimation() {
    completeRoot->setActive(true);
    std::vector<Tween> sequence;
    // The rows slide in one after another, 0.6 seconds each, and the buttons follow: with three
    // rows they start after 1.8 seconds.
    for (const auto& row : rewards) sequence.push_back(tween::moveX(*row, 0, 0.6f, Ease::inOutBounce));
    sequence.push_back(tween::moveY(*bottomBtns, 100, 0.8f, Ease::outBounce));
    playTweens(*this, std::move(sequence));
}

void LevelCompleteUIController::PlayStarSound() {
    if (hub().soundController) hub().soundController->PlayCollectStar();
}

void LevelFailedUI::onActivate() {
    // The sum stops at the largest int instead of overflowing.
    prefs().setInt(failuresKey(), saturatingAdd(prefs().getInt(failuresKey()), 1));
}

void LevelFailedUI::setFailedStringAccordingToMode() {
    static constexpr const char* reasons[] = {
        "The terrorists are strong enough, fight with some plan!!",
        "You run out of Time!!",
        "You have to save animals, not to kill by your own!!",
        "You could not save other animals from Beasts!!",
        "Objectives not achieved!!",
    };
    const GameSceneController& battle = *hub().gameSceneController;
    const int mode = battle.gameOverMode;
    // Modes count from 1 and the array from 0, so mode 2 gives the text about time. Any mode
    // outside 1 to 5 takes a random text from the stage's own data.
    const bool isKnown = mode >= 1 && mode <= std::ssize(reasons);
    failedString->setText(isKnown ? reasons[mode - 1] : battle.currentLevelMeta->getRandomfailedString());
}

// Asking uses the gift up: at a count of 3 or more the answer is true and the count returns to 0,
// so asking again at once gives false.
bool LevelFailedUI::checkToGiveGift() {
    if (prefs().getInt(failuresKey()) < 3) return false;
    prefs().setInt(failuresKey(), 0);
    return true;
}

void LevelFailedUI::WatchVideo() {
    if (requestVideo(*this, {2, 1}, [this](int type) { OnFinished(type); })) return;
    hub().uiPopUpManager->NotEnoughText("Video Not Available !!!");
}

// The cash is added before the store display is told to update, so that the new sum is there to be
// shown.
void LevelFailedUI::OnFinished(int) {
    hub().storeManager->addCash(videoReward);
    if (hub().eventManager) hub().eventManager->UpdateStoreUI();
    InstantiateCongratsWindow();
    // Comes last, since the callback it clears may be the one that is running.
    if (hub().adsManager) hub().adsManager->rewardedVideoCB = nullptr;
}

void LevelFailedUI::InstantiateCongratsWindow() {
    hub().uiPopUpManager->InitAndGetRewardPopup().get<CongratsUIController>()->reward->setText(videoReward);
}

void LevelFailedUI::ContinueWithCashOrGold() {
    // The price here is always the base price, whereas the continue offer raises its own with each
    // retry.
    if (!canAfford(RetryUIController::price)) return InstantiateNotEnoughPanel();
    hub().storeManager->consumeCash(RetryUIController::price);
    object().setActive(false);
}

void LevelFailedUI::ContinueWithVideo() {
    requestContinueVideo(*this, [this](int type) { RewardedVideoCallBack(type); });
}

void LevelFailedUI::RewardedVideoCallBack(int) {
    object().setActive(false);
}

void LevelFailedUI::InstantiateNotEnoughPanel() {
    openWindow("NotEnoughCashUI", object());
}

} // namespace redoubt
