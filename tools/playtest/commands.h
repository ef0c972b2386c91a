#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// Each command prints one JSON object a line, and returns whether it reached its end with no error logged.
namespace redoubt {

/// Draws every exhibit whose name holds `filter`.
bool drawGallery(const std::filesystem::path& folder, const std::string& filter, std::uint64_t seed);

} // namespace redoubt
