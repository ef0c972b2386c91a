#pragma once

#include <filesystem>
#include <string_view>

namespace redoubt {

/// The folder of the game's own files, ../share/redoubt from the program: `assets/` is baked, `data/` is written.
const std::filesystem::path& resourceFolder();

/// Where a baked file such as "models/props/crate.glb" lies.
std::filesystem::path assetPath(std::string_view relative);
/// Where a designer's file such as "guns.yaml" lies.
std::filesystem::path dataPath(std::string_view relative);

} // namespace redoubt
