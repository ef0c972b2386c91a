#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace redoubt {

/// The text of the first child of an XML document's root.
std::optional<std::string> versionText(std::string_view document);
/// That text as a whole number, which only blanks may surround.
std::optional<int> versionIn(std::string_view document);

} // namespace redoubt
