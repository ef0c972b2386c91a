#pragma once

#include <string_view>

namespace redoubt {

/// The player's saved settings, and the game's fixed configuration.
struct Constants {
    static constexpr std::string_view GAME_NAME = "Redoubt";

    // Set for a release. A button whose link is empty is left out of its screen, but for the rating window's "Yes",
    // which then opens nothing.
    static constexpr std::string_view RATE_US_LINK = "";
    static constexpr std::string_view MORE_GAMES_LINK = "";
    static constexpr std::string_view HOT_GAME_LINK1 = "";
    static constexpr std::string_view HOT_GAME_LINK2 = "";
    static constexpr std::string_view HOT_GAME_LINK3 = "";

    static constexpr int DAILY_BONUS_NOTIFICATION_ID = 2;
    static constexpr int DAILY_SPIN_NOTIFICATION_ID = 3;
    static constexpr int ACHIEVEMENTS_NOTIFICATION_ID = 4;
    static constexpr int DAILYTASK_NOTIFICATION_ID = 5;
    static constexpr int QUARTER_NOTIFICATION_ID = 9;
    static constexpr int ALLTIME_NOTIFICATION_ID = 10;

    static bool isSoundOn();
    static bool isMusicOn();
    // 0 is on, anything else off.
    static void setSound(int off);
    static void setMusic(int off);

    static float getSensitivity();
    static void setSensitivity(float sensitivity);

    static bool isTutorialCompleted();
    static void setTutorialComplete();
    static int GetCurrentTutorialStep();
    static void SetCurrentTutorialStep(int step);
};

} // namespace redoubt
