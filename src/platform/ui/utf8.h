#pragma once

#include <string_view>

namespace redoubt {

/// Takes the first character off a text that is not empty. A damaged one reads as U+FFFD.
char32_t takeCharacter(std::string_view& text);

} // namespace redoubt
