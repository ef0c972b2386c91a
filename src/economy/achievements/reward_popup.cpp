/*
 * Runs the popup from one activation to the next deactivation. `enableAndSet` fills it and
 * switches it on, which starts the timed celebration; that ends in `okPressed`, and switching off
 * resets it for the next reward.
 */
#include "economy/achievements/reward_popup.h"

#include "economy/feedback.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/tween.h"

namespace redoubt {

namespace {

void playIn(SceneObject& object) {
    object.setActive(true);
    for (const auto& player : object.getAllInChildren<TweenPlayer>()) player->playForward();
}

void putAway(SceneObject& object) {
    for (const auto& player : object.getAllInChildren<TweenPlayer>()) player->rewind();
    object.setActive(false);
}

} // namespace

void RewardpopupUIController::enableAndSet(const Picture& picture, int type, int amount) {
    // Remembered only the first time, before it is overwritten, so that `onDeactivate` can restore
    // it.
    if (!defaultImage) defaultImage = reward->picture;
    reward->picture = picture;
    rewardType = type;
    rewardCount = amount;
    // Comes last because activation starts the celebration.
    object().setActive(true);
}

void RewardpopupUIController::enableWithDefault() {
    enableAndSet(reward->picture, rewardType, 10);
}

void RewardpopupUIController::onActivate() {
    start(celebrate());
    feedback::gift();
    if (cg) cg->setOpacity(1);
}

// The picture appears at 0.5 seconds, the icon at 2.2, and the popup ends at 3.4. A type above 1,
// or an empty icon list, ends it at 2.2.
Routine RewardpopupUIController::celebrate() {
    co_await seconds(0.5f);
    playIn(reward->object());
    co_await seconds(1.7f);
    if (!spritesToMove.empty() && rewardType <= 1) {
        if (rewardType >= 0) playIn(*spritesToMove.at(rewardType));
        co_await seconds(1.2f);
    }
    logOldLine("before Time");
    okPressed();
}

void RewardpopupUIController::okPressed() {
    logOldLine("called");
    // Switching off here leads to `onDeactivate`.
    if (endCB == hide) {
        object().setActive(false);
    } else if (endCB == toMainMenu) {
        logOldLine("Got it");
        feedback::showMainMenu();
    }
}

void RewardpopupUIController::onDeactivate() {
    putAway(reward->object());
    if (defaultImage) reward->picture = *defaultImage;
    for (const auto& icon : spritesToMove) putAway(*icon);
    rewardType = 0;
    if (cg) cg->setOpacity(1);
}

} // namespace redoubt
