#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace redoubt {

/// Breaks a text at its spaces into lines of at most `longestLine` letters; a longer word has a line of its own. The
/// line breaks that it has are kept.
std::string brokenIntoLines(std::string_view text, std::size_t longestLine);

} // namespace redoubt
