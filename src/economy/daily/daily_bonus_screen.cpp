/*
 * Shows the calendar from the current day onward, pays that day's bonus, and opens itself from the
 * main menu when a bonus is ready. Activation refreshes the manager and copies its day, and
 * `CollectReward` uses the same copy, so the day paid is the day shown. Rewards go to the wallet
 * first, and the manager moves on afterwards.
 */
#include "economy/daily/daily_bonus_screen.h"

#include <algorithm>

#include "economy/achievements/reward_popup.h"
#include "economy/daily/daily_bonus_manager.h"
#include "economy/feedback.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "interface/menus/screen_switcher.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace redoubt {

void DailyBonusRewardItemUI::setData(const DailyBonusRewardItem* item) {
    refItem = item;
    object().setActive(item != nullptr);
    if (!item) return logOldLine("QZ :  Daily bonus Reward Item is null");

    const auto first = std::ranges::find_if(item->reward, [](int amount) { return amount != 0; });
    // The position of the first amount that is not zero is its kind: {0, 5, 0, 0} gives 1, coins,
    // and shows 5. A day with nothing but zeros falls back to cash and shows 0.
    const auto kind = first == item->reward.end() ? 0 : first - item->reward.begin();
    dayText->setText(format("DAY {}", item->id));
    rewardImg->picture = rewardImages.at(kind);
    rewardVal->setText(item->reward.at(kind));
}

void DailyBonusUIController::onActivate() {
    dailyBonusManager = hub().dailyBonusManager;
    if (!dailyBonusManager) return;
    dailyBonusManager->checkForDay();
    currentDay = dailyBonusManager->currentDay;
    // With seven days and the current day 5, the first three rows take days 5 to 7, and the rows
    // after them get null and hide.
    for (int row = 0; row < std::ssize(listOfItemUI); ++row)
        listOfItemUI[row]->setData(dailyBonusManager->getItemByDay(saturatingAdd(currentDay, row)));
    feedback::showOnly(notices, !dailyBonusManager->getItemByDay(currentDay) ? finished
                                : dailyBonusManager->bonusReady              ? ready
                                                                             : notYet);
}

void DailyBonusUIController::onDeactivate() {
    rewardClaimUI->object().setActive(false);
}

void DailyBonusUIController::CollectReward() {
    const DailyBonusRewardItem* item = dailyBonusManager->getItemByDay(currentDay);
    if (!item) return feedback::showMainMenu();
    if (!dailyBonusManager->bonusReady) return;

    // Listed in the order of `Kind`, because one index picks the amount, the payer and the
    // picture.
    constexpr std::array payers{&StoreManager::addCash, &StoreManager::addCoins, &StoreManager::GiveMediPack,
                                &StoreManager::addSpins};
    for (int kind = 0; kind < DailyBonusRewardItem::kindCount; ++kind) {
        const int amount = item->reward.at(kind);
        if (amount == 0) continue;
        (*hub().storeManager.*payers[kind])(amount);
        rewardClaimUI->enableAndSet(rewardImages.at(kind), kind == DailyBonusRewardItem::coins ? 1 : 0, 0);
    }
    // This clears `bonusReady`, so a second press pays nothing.
    dailyBonusManager->UpdateNextDay();
    feedback::claim();
    feedback::walletChanged();
}

void DailyBonusOffer::onActivate() {
    if (!hasOffered_ && hub().dailyBonusManager) start(offer());
}

Routine DailyBonusOffer::offer() {
    // The switch that is showing the menu has to finish first.
    co_await nextFrame();
    hub().dailyBonusManager->checkForDay();
    // Remembered only when the bonus was ready, so a visit to the menu before then leaves the
    // offer open for a later visit.
    hasOffered_ = hub().dailyBonusManager->bonusReady;
    if (hasOffered_) showMenuScreen(MenuScreen::dailyBonus);
}

} // namespace redoubt
