/*
 * Shows goals as rows in a scrolling list and pays their rewards. A list controller builds the
 * rows from the manager's goals, each row keeps a pointer to its goal, and a claim goes from the
 * row to the goal, the wallet and then the display. Daily tasks are rebuilt when the day changes,
 * achievements only once.
 */
#include "economy/achievements/goal_list.h"

#include "economy/achievements/achievements_manager.h"
#include "economy/achievements/task_panel.h"
#include "economy/adverts/ads_manager.h"
#include "economy/daily/daily_task_manager.h"
#include "economy/feedback.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "interface/menus/scrollable_list.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

namespace {

// Lets one list serve any container of `Goal` types. The pointers keep the container's order and
// are good only while its elements stay in place.
std::vector<Goal*> goalsIn(auto& models) {
    std::vector<Goal*> goals;
    for (Goal& goal : models) goals.push_back(&goal);
    return goals;
}

} // namespace

void GoalRow::setModel(Goal& goal) {
    // The row does not own the goal, which must outlive it or be replaced by another call.
    model = &goal;
    logOldLine(" reward {}", goal.rewardType.size());
    updateUI();
}

void GoalRow::updateUI() {
    if (!model) return logOldLine(missingModelLine());
    heading->setText(model->name);
    details->setText(model->details);
    stepsCount->setText(format("{} / {}", model->currentStep, model->totalSteps));
    // Both numbers become floats first, since whole-number division would show 3 of 4 steps as 0
    // instead of 0.75.
    progressVal->setFill(static_cast<float>(model->currentStep) / static_cast<float>(model->totalSteps));
    // An unfinished goal shows a disabled button, a finished one an enabled button, and a claimed
    // one the mark in place of the button.
    claimButton->interactable = model->canBeClaimed();
    claimButton->object().setActive(!model->isClaimed);
    claimed->setActive(model->isClaimed);
    setRewardDetails();
}

void GoalRow::setRewardDetails() {
    logOldLine("setting reward {}", model->rewardType.size());
    // Both amounts must be present, even when one is 0: `at` throws on a shorter list.
    const int cash = model->rewardType.at(Goal::cash);
    const int coins = model->rewardType.at(Goal::coins);
    // One amount is shown, with cash first: 50 and 0 show 50 with the cash picture, 0 and 5 show 5
    // with the coin picture. With neither, the text is empty and the picture stays as it was.
    reward->setText(cash != 0 ? format("{}", cash) : coins != 0 ? format("  {}", coins) : "");
    if (cash != 0 || coins != 0) rewardImage->picture = rewardSprites.at(cash != 0 ? Goal::cash : Goal::coins);
}

void GoalRow::ClaimPressed() {
    if (!model || !model->canBeClaimed()) return;
    // Marked and saved before the payment, so a second press stops at the check above.
    model->setClaimed();
    hub().storeManager->addCash(model->rewardType.at(Goal::cash));
    hub().storeManager->addCoins(model->rewardType.at(Goal::coins));
    onClaimed();
    updateUI();
    if (const auto panel = findFirst<TaskPanelUI>()) panel->PlayRewardAnimation();
    feedback::walletChanged();
    feedback::claim();
}

const char* TaskModelUI::missingModelLine() const {
    return "QZ ::  TasksModelUI : updateUI : Model is null : returning";
}

void TaskModelUI::onClaimed() {
    // The day's group keeps a count that depends on its tasks, so it is brought up to date after a
    // claim. There may be no current day.
    if (DailyTaskGroup* today = hub().taskManager->getCurrentDayModel()) today->recount();
}

const char* AchievementModelUI::missingModelLine() const {
    return "QZ ::  achievementsModelUI : updateUI : Model is null : returning";
}

void GoalList::buildRows(const std::vector<Goal*>& goals) {
    // Destroyed at once, so that the search for rows below finds only the new ones.
    for (const auto& row : rows) row->object().destroyNow();
    scroller->VerticalScrollar(static_cast<int>(goals.size()), rowTemplate);
    rows = scroller->object().getAllInChildren<GoalRow>();
    // Stops at the shorter of the two, so a row too many is left without a goal.
    for (std::size_t row = 0; row < std::min(rows.size(), goals.size()); ++row) rows[row]->setModel(*goals[row]);
}

void GoalList::refreshRows() {
    for (const auto& row : rows) row->updateUI();
}

void DailyTaskUIController::onActivate() {
    hub().taskManager->checkForDay();
    refreshRows();
}

void DailyTaskUIController::onFirstFrame() {
    if (hub().adsManager) hub().adsManager->LogScreen("Daily Task Menu");
}

// The play-time check can bring a new day too, whether or not the list is on show.
void DailyTaskUIController::onFrame() {
    DailyTaskGroup* today = hub().taskManager->getCurrentDayModel();
    // Runs every frame but goes on only when the day's id differs from the one shown. The old rows
    // point at the earlier day's tasks, so they are rebuilt, not just refreshed.
    if (!today || today->id == shownDay_) return;
    shownDay_ = today->id;
    dayCount->setText(format("DAY {}", shownDay_));
    buildRows(goalsIn(today->dailyTaskModelsList));
    logOldLine(" qz : TaskModel UI Array initiated {}", rows.size());
}

void AchievementsUIController::onFirstFrame() {
    buildRows(goalsIn(hub().achievementManager->achievementModels));
    logOldLine(" qz : Achievements UI Array initiated {}", rows.size());
}

} // namespace redoubt
