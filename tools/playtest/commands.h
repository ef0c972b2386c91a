#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "playtest/player/conduct.h"

// Each command prints one JSON object a line, and returns whether it reached its end with no error logged.
namespace redoubt {

/// Plays one stage, which a fighter must win and an idler lose. With a folder, it takes pictures along the way.
bool playStage(int mission, int stage, Conduct conduct, const std::filesystem::path& shotsFolder, std::uint64_t seed);

/// Plays one stage as `playStage` does, and writes what a player would hear, from the battle's opening to a while
/// after its result screen, to a WAV file.
bool listenToStage(int mission, int stage, const std::filesystem::path& file, std::uint64_t seed);

/// From the start scene and an empty save, through the menus and shops, wins every stage.
bool playCampaign(std::uint64_t seed);

/// Sends random input for that much game time. No balance may fall below 0, the main menu must stay within reach,
/// and an hour must show every screen.
bool playAtRandom(float minutes, std::uint64_t seed);

/// Starts that many games on a garbled save, and in each sends random input to the menus and to a battle.
bool playGarbledSaves(int games, std::uint64_t seed);

/// Plays the stages round and round in one run. Memory must not grow after the first round.
bool playBattleAfterBattle(int battles, std::uint64_t seed);

/// Prints figures for loading, simulating, drawing and memory.
bool measureGame(std::uint64_t seed);
/// Only those of one stage.
bool measureStage(int mission, int stage, std::uint64_t seed);
/// Only the time to draw the town's street.
bool measureStreet(std::uint64_t seed);
/// Only the processor's share on the main menu.
bool measureMenu(std::uint64_t seed);

/// Draws every exhibit whose name holds `filter`, in its own languages or in that one, or in "all" in turn. Fails
/// where a text on show lacks its phrase, is set too small, or leaves its place.
bool drawGallery(const std::filesystem::path& folder, const std::string& filter, const std::string& language,
                 std::uint64_t seed);

} // namespace redoubt
