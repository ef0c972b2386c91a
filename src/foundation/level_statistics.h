/*
 * Gives each of four stage tallies a reader and an incrementer, which hand the tally's own prefix
 * to the shared count and increment. The continue tally alone can also be reset. Callers name no
 * stage: the two helpers take nothing but the prefix.
 */
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/long_lived.h"

namespace redoubt {

/// Counts how often the selected stage was played, won, lost, and lost after a continue.
class UserLevelStatusManager final : public LongLived<UserLevelStatusManager> {
public:
    // Empty until assigned, and calling an empty std::function throws, so test it first.
    std::function<void(int type)> rewardedVideoCB;

    int GetCurrentLevelPlayedStatus() const { return count(played); }
    int GetCurrentLevelWinStatus() const { return count(won); }
    int GetCurrentLevelLoseStatus() const { return count(lost); }
    int GetContinueLoseStatus() const { return count(lostAfterContinue); }

    void SetCurrentLevelPlayedStatus() { increment(played); }
    void SetCurrentLevelWinStatus() { increment(won); }
    void SetCurrentLoseStatus() { increment(lost); }
    void IncrementContinueLoseStatus() { increment(lostAfterContinue); }
    void ResetContinueLoseStatus();

    void ShowVideoWithType(int type) const;

private:
    // The helpers tell the tallies apart by these strings alone, so no two may be equal.
    static constexpr std::string_view played = "LevelPlayedStatus_";
    static constexpr std::string_view won = "LevelWinStatus_";
    static constexpr std::string_view lost = "LevelLoseStatus_";
    static constexpr std::string_view lostAfterContinue = "LevelContinueLoseStatus_";

    static int count(std::string_view counter);
    static void increment(std::string_view counter);

    void onAlive() override;
    void InitializePrefs();
};

} // namespace redoubt
