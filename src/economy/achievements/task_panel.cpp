/*
 * Keeps one tab of the task screen in view and plays a delayed effect beside the achievements.
 * Activation and tab changes both go through `showTab`, which sets the panels and the selection
 * marks from `screenId`. Deactivation leaves that index alone, so the screen reopens on the tab
 * last chosen.
 */
#include "economy/achievements/task_panel.h"

#include "economy/achievements/reward_popup.h"
#include "economy/feedback.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "platform/core/log.h"

namespace redoubt {

void TaskPanelUI::onActivate() {
    logOldLine("enable called");
    showTab();
}

void TaskPanelUI::onDeactivate() {
    logOldLine("Disable called");
    panelsArray.at(screenId)->setActive(false);
    // Left showing, a celebration that was cut short would start over on the next visit.
    rewardScreen->object().setActive(false);
}

void TaskPanelUI::showTab() {
    feedback::showOnly(panelsArray, screenId);
    feedback::showOnly(selectedPanel, screenId);
}

void TaskPanelUI::setSelectedBtn(int tab) {
    // Choosing the tab already on show does nothing, not even the click sound.
    if (tab == screenId) return;
    screenId = tab;
    showTab();
    playButtonClick();
}

void TaskPanelUI::Exit() {
    feedback::showMainMenu();
    playButtonClick();
}

void TaskPanelUI::PlayRewardAnimation() {
    rewardScreen->enableAndSet(rewardSprites.at(0), 0, 0);
}

void AchievmentsHandlerAnimation::onActivate() {
    // The two tests exclude each other, so one activation starts at most one wait.
    if (anim_value == 1) start(showEffectAfter(2.5f));
    if (anim_value == 2) start(showEffectAfter(0.5f));
}

Routine AchievmentsHandlerAnimation::showEffectAfter(float delay) {
    co_await seconds(delay);
    effect.at(0)->setActive(true);
}

} // namespace redoubt
