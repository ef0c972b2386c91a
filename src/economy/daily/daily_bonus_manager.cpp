/*
 * Tracks the player's place in the bonus calendar and works out whether the current day can be
 * claimed. The day, the claimed flags and the last claim's time live in the preferences.
 * `checkForDay` derives the fields from them, and `UpdateNextDay` writes them once a bonus has
 * been paid.
 */
#include "economy/daily/daily_bonus_manager.h"

#include <algorithm>

#include "economy/adverts/notifications.h"
#include "economy/daily/moment.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/core/format.h"
#include "platform/core/saturating.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

constexpr const char* startedKey = "DailyBonusStarted";
constexpr const char* dayKey = "DailyBonusDay";
constexpr const char* lastClaimKey = "DailyBonusTime";

std::string claimedKey(int day) {
    return format("DailyBonusDay{}isclaimed", day);
}

} // namespace

void DailyBonusManager::onAlive() {
    if (!keepFirstCopy()) return;
    hub().dailyBonusManager = *this;
    checkForDay();
}

const DailyBonusRewardItem* DailyBonusManager::getItemByDay(int day) const {
    const auto found = std::ranges::find(rewardItemsList, day, &DailyBonusRewardItem::id);
    // The pointer leads into `rewardItemsList`, so it lasts only until that list changes.
    return found == rewardItemsList.end() ? nullptr : &*found;
}

void DailyBonusManager::checkForDay() {
    currentDay = prefs().getInt(dayKey, 1);
    if (prefs().getInt(startedKey) == 0) {
        // Before `markStarted` has run there is no claim to count a day from, so the bonus is
        // ready at once.
        bonusReady = true;
    } else if (currentDay <= std::ssize(rewardItemsList)) {
        isClaimed = prefs().getInt(claimedKey(currentDay)) != 0;
        bonusReady = hasDayPassedSince(lastClaimKey) && !isClaimed;
    }
}

void DailyBonusManager::UpdateNextDay() {
    currentDay = prefs().getInt(dayKey, 1);
    // The flag is written before the day moves on: claiming day 3 marks day 3 and then saves 4.
    prefs().setInt(claimedKey(currentDay), 1);
    currentDay = saturatingAdd(currentDay, 1);
    prefs().setInt(dayKey, currentDay);
    Moment::now().save(lastClaimKey);
    bonusReady = isClaimed = false;
    markStarted();
}

void DailyBonusManager::markStarted() {
    if (prefs().getInt(startedKey) == 0) {
        Moment::now().save(lastClaimKey);
        prefs().setInt(startedKey, 1);
    }
    remindTomorrow(Constants::DAILY_BONUS_NOTIFICATION_ID, "Daily Bonus", "Daily Bonus is Ready");
}

} // namespace redoubt
