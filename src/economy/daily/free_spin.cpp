/*
 * Decides when the daily free spin is available, and sees a drawn prize through to its payment
 * even across a restart. `beginSpin` saves the prize and the kind of spin, and `settle` charges
 * the spin, pays the prize and clears the record; a record found on the first frame is settled
 * then. Using the free spin marks the day claimed, saves the next day and starts its wait, which
 * `checkForDay` reads back.
 */
#include "economy/daily/free_spin.h"

#include <array>

#include "economy/achievements/achievements_manager.h"
#include "economy/adverts/notifications.h"
#include "economy/daily/moment.h"
#include "economy/feedback.h"
#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

constexpr const char* dayKey = "DailyLoginDay";
constexpr const char* startedKey = "DailyLoginStarted";
constexpr const char* dayBeganKey = "DailyLoginTime";
constexpr const char* unsettledPrizeKey = "DailyLoginPendingPrize";
constexpr const char* unsettledIsRegularKey = "DailyLoginPendingRegular";

// A prize's id is its place in this list, from 1. Ids are saved while a spin is unsettled, so a
// new order would change what such a spin pays.
constexpr std::array<WheelPrize, WheelPrize::count> prizes{{
    {"You have got 300 cash", &StoreManager::addCash, 300},
    {"You have got a shield", &StoreManager::setArmourPurchased, 0},
    {"You have got 500 cash", &StoreManager::addCash, 500},
    {"You have got 3 MediKits", &StoreManager::GiveMediPack, 3},
    {"You have got 2 MediKits", &StoreManager::GiveMediPack, 2},
    {"You have got free spin", &StoreManager::addSpins, 1},
    {"You have got 5 golds", &StoreManager::addCoins, 5},
    {"You have got 10 golds", &StoreManager::addCoins, 10},
}};

std::string claimedKey(int day) {
    return format("DailyLoginDay{}isClaimed", day);
}

void beginDay() {
    Moment::now().save(dayBeganKey);
    remindTomorrow(Constants::DAILY_SPIN_NOTIFICATION_ID, "Free Spin Bonus", "Exciting bonus is ready for you");
}

} // namespace

const WheelPrize& WheelPrize::withId(int id) {
    // Id 1 is index 0 and id 8 is index 7; an id outside that range makes `at` throw.
    return prizes.at(id - 1);
}

void DailyLoginManager::onAlive() {
    if (!keepFirstCopy()) return;
    hub().dailyLoginManager = *this;
    initialize();
    checkForDay();
}

void DailyLoginManager::onFirstFrame() {
    if (const auto spin = unsettledSpin()) {
        // Settling needs the wallet on the hub. Managers such as this one register there in
        // `onAlive`, so the work waits for the first frame.
        settle(*spin);
        feedback::walletChanged();
    }
}

void DailyLoginManager::initialize() {
    if (!prefs().has(dayKey)) prefs().setInt(dayKey, 1);
    currentDay = prefs().getInt(dayKey);
    isClaimed = prefs().getInt(claimedKey(currentDay)) != 0;
}

void DailyLoginManager::checkForDay() {
    initialize();
    if (prefs().getInt(startedKey) == 0) {
        beginDay();
        prefs().setInt(startedKey, 1);
        logOldLine("started{}", prefs().getInt(startedKey));
        // The very first spin is free at once, without a day's wait.
        isSpinAvailable = true;
        return;
    }
    // Day 4 begins when day 3's spin is used, so its own spin comes a whole day after that. Day 1
    // begins without a spin and skips the wait.
    const bool hasDayPassed = hasDayPassedSince(dayBeganKey);
    // Every spin day but the first begins when the spin before it is used.
    isSpinAvailable = !isClaimed && (currentDay == 1 || hasDayPassed);
    // Moves on from a day that was marked claimed without advancing, as `consumeTodaysBonus` alone
    // leaves it.
    if (isClaimed && hasDayPassed) UpdateNextDay();
}

void DailyLoginManager::consumeTodaysBonus() {
    prefs().setInt(claimedKey(currentDay), 1);
    isClaimed = true;
    isSpinAvailable = false;
}

void DailyLoginManager::UpdateNextDay() {
    consumeTodaysBonus();
    // The claimed flag is already written for the old day by now, because `consumeTodaysBonus`
    // builds its key from `currentDay`.
    currentDay = saturatingAdd(prefs().getInt(dayKey, 1), 1);
    prefs().setInt(dayKey, currentDay);
    beginDay();
}

void DailyLoginManager::beginSpin(Spin spin) {
    prefs().setInt(unsettledPrizeKey, spin.prizeId);
    prefs().setInt(unsettledIsRegularKey, spin.isRegular);
}

std::optional<DailyLoginManager::Spin> DailyLoginManager::unsettledSpin() const {
    const Spin spin{prefs().getInt(unsettledPrizeKey), prefs().getInt(unsettledIsRegularKey) != 0};
    // Zero means that nothing is pending. The range test also keeps other saved values away from
    // `WheelPrize::withId`.
    return spin.prizeId >= 1 && spin.prizeId <= WheelPrize::count ? std::optional(spin) : std::nullopt;
}

void DailyLoginManager::settle(Spin spin) {
    StoreManager& wallet = *hub().storeManager;
    const WheelPrize& prize = WheelPrize::withId(spin.prizeId);
    // Stored spins go first: with two in the wallet, one is used and the free spin stays. The
    // charge comes before the prize, because a free spin won here would otherwise be taken as the
    // stored spin to use up.
    if (spin.isRegular && wallet.GetTotalSpins() > 0) {
        wallet.consumeSpin();
    } else if (spin.isRegular) {
        UpdateNextDay();
        if (hub().achievementManager) hub().achievementManager->updateAchievement(AchievementType::freeSpinUsed);
    }
    (wallet.*prize.give)(prize.argument);
    // Clearing the prize id is enough, since `unsettledSpin` ignores the other value without it.
    prefs().setInt(unsettledPrizeKey, 0);
}

} // namespace redoubt
