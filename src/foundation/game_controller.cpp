/*
 * Keeps the player's furthest stage in the preferences as one text and mirrors it in
 * unlockedMissions and unlockedLevels. The two getters refresh those fields from the save, and
 * UnlockNextStage compares the selected stage with them before moving on. They start at 0, so they
 * must be loaded before a win can count.
 */
#include "foundation/game_controller.h"

#include <charconv>

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

constexpr const char* progressKey = "unlockedMissions";
constexpr int frameRateCap = 30;

struct Progress {
    std::int16_t mission = 1;
    std::int16_t stage = 1;
};

bool readNumber(std::string_view text, std::int16_t& number) {
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number: "4x" stops early, "0" is too small, and one too large for
    // 16 bits is an error.
    return error == std::errc() && stop == text.end() && number >= 1;
}

/// Saved as "2_4"; anything else counts as a new game.
Progress savedProgress() {
    const std::string text = prefs().getString(progressKey);
    const auto split = text.find('_');
    Progress saved;
    const bool isSound = split != text.npos && readNumber(text.substr(0, split), saved.mission) &&
                         readNumber(text.substr(split + 1), saved.stage);
    // Both halves must be good. "2_x" has already set the mission to 2, yet the result is mission
    // 1, stage 1.
    return isSound ? saved : Progress();
}

void saveProgress(int mission, int stage) {
    prefs().setString(progressKey, format("{}_{}", mission, stage));
}

} // namespace

GameController& hub() {
    return GameController::Instance();
}

void GameController::onFirstFrame() {
    if (!prefs().has(progressKey)) saveProgress(1, 1);
    // Called for the fields they set; the results are not needed here.
    getUnlockedMissions();
    getUnlockedLevels();
    screen().frameRateCap = frameRateCap;
    screen().keepAwake = true;
}

int GameController::getUnlockedMissions() {
    return unlockedMissions = savedProgress().mission;
}

int GameController::getUnlockedLevels() {
    return unlockedLevels = savedProgress().stage;
}

int GameController::UnlockNextStage() {
    logOldLine(" unlockedMissions : {}  selectedMission :{}", unlockedMissions, SelectedMission);
    for (int copy = 0; copy < 2; ++copy)
        logOldLine(" selectedStage : {}  unlockedStages : {}", SelectedLevel, unlockedLevels);
    logOldLine(" unlocked  {}", prefs().getString(progressKey, "null"));

    int result = 0;
    // Winning an earlier stage again changes nothing and gives 0.
    const bool wonFurthest = SelectedMission == unlockedMissions && SelectedLevel == unlockedLevels;
    if (wonFurthest && SelectedLevel < totalLevels) {
        // The field goes up before the save: after winning 2_4, "2_5" is stored.
        saveProgress(unlockedMissions, ++unlockedLevels);
        result = 1;
    } else if (wonFurthest && SelectedLevel == totalLevels) {
        unlockedLevels = 1;
        // Winning 2_5 stores "3_1". After the last mission nothing is stored, so the save stays at
        // "3_5" while the field reads 4 until getUnlockedMissions sets it back to 3.
        if (++unlockedMissions <= totalMissions) saveProgress(unlockedMissions, unlockedLevels);
        result = 2;
    }
    logOldLine(" unlocked after {}", prefs().getString(progressKey, "null"));
    return result;
}

} // namespace redoubt
