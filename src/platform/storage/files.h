#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

/// The folder for the player's files, with its closing separator; empty in a run that keeps none.
std::string persistentDataPath();

bool fileExists(const std::filesystem::path& path);

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Replaces a file, whole or not at all, and makes its folder if need be. A failure is logged as a warning.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes);

/// A text shipped with the game, named without its ending: "MissionsMeta/Missions" is
/// data/MissionsMeta/Missions.json, .txt or .xml. Nothing when there is no such file.
std::optional<std::string> textResource(std::string_view name);

} // namespace redoubt
