#pragma once

#include <string>
#include <vector>

#include "platform/scene/long_lived.h"

namespace redoubt {

/// One day of the bonus calendar.
struct DailyBonusRewardItem {
    enum Kind { cash, coins, medicalPacks, spins, kindCount };

    std::string name;
    int id = 0;              ///< The day, from 1.
    std::vector<int> reward; ///< The amounts, by `Kind`.
};

/// The bonus calendar. Each day's bonus is ready a whole day after the one before was claimed.
class DailyBonusManager final : public LongLived<DailyBonusManager> {
public:
    int currentDay = 1; ///< The day to be claimed next.
    bool isClaimed = false;
    bool bonusReady = false;
    std::vector<DailyBonusRewardItem> rewardItemsList;

    /// Null past the calendar's end.
    const DailyBonusRewardItem* getItemByDay(int day) const;

    /// Brings `currentDay` and `bonusReady` up to date.
    void checkForDay();
    /// Marks the current day claimed, and starts the wait for the next.
    void UpdateNextDay();
    void markStarted();

private:
    void onAlive() override;
};

} // namespace redoubt
