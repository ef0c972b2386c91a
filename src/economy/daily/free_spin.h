#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/long_lived.h"

namespace redoubt {

class StoreManager;

/// Something that the wheel can give.
struct WheelPrize {
    static constexpr int count = 8;

    std::string_view message;
    void (StoreManager::*give)(int);
    int argument; ///< The amount, or the armour's id.

    /// Ids run from 1 to `count`.
    static const WheelPrize& withId(int id);
};

/// The wheel's free spin, which comes once a day, and the spin that is under way.
class DailyLoginManager final : public LongLived<DailyLoginManager> {
public:
    struct Spin {
        int prizeId = 0;
        bool isRegular = false; ///< Free or stored, not bought.
    };

    int currentDay = 1;
    bool isClaimed = false;
    bool isSpinAvailable = false;

    void initialize();
    /// Brings `isSpinAvailable` up to date.
    void checkForDay();
    void consumeTodaysBonus();
    /// Uses up today's free spin, and starts the wait for the next.
    void UpdateNextDay();

    /// Saves a spin as soon as it is drawn. If the game ends before the pointer stops, the next start settles it.
    void beginSpin(Spin spin);
    std::optional<Spin> unsettledSpin() const;
    /// Gives the prize. A regular spin uses up a stored spin, or else the free one.
    void settle(Spin spin);

private:
    void onAlive() override;
    void onFirstFrame() override;
};

} // namespace redoubt
