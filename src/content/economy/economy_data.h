#pragma once

#include <string>
#include <vector>

#include "economy/achievements/achievements_manager.h"
#include "economy/daily/daily_bonus_manager.h"
#include "economy/daily/daily_task_manager.h"
#include "economy/daily/prize_wheel.h"

// The files of data/economy. Each reader checks what it reads.
namespace redoubt {

class StoreManager;

struct Offer {
    std::string name; ///< Only armour has one.
    int amount = 0;   ///< The number of items, or an armour's strength.
    int price = 0;
};

struct StoreOffers {
    std::vector<Offer> medicalPacks, missiles, airStrikes, armour;

    void giveTo(StoreManager& wallet) const;
};

StoreOffers readOffers();
std::vector<DailyBonusRewardItem> readBonusCalendar();
std::vector<BonusItem> readWheelSlots();
std::vector<DailyTaskGroup> readTaskCalendar();
std::vector<AchievementModel> readAchievements();

} // namespace redoubt
