#pragma once

#include <filesystem>
#include <string>

namespace redoubt {

/// The catalogue that the game ships, as the build writes it: the version and advert ids of data/catalogue.yaml,
/// and each stage's briefing and reward from its file in data/stages. A stage file that does not fit the campaign
/// is refused with its file and line.
std::string shippedCatalogue(const std::filesystem::path& dataFolder);

} // namespace redoubt
