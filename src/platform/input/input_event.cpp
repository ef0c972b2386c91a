/*
 * Turns a key's place in the enum into its label, so both tables must keep the order in which
 * `Key` is declared.
 */
#include "platform/input/input_event.h"

#include <array>

namespace redoubt {

std::string_view keyLabel(Key key) {
    constexpr std::string_view characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr std::array named = {"SPACE", "ESC",  "`",    "TAB",   "ENTER", "BACK", "SHIFT", "CTRL",  "ALT",
                                  "UP",    "DOWN", "LEFT", "RIGHT", "LMB",   "RMB",  "MMB",   "WHEEL", "WHEEL"};
    static_assert(characters.size() + named.size() == keyCount);

    const auto index = static_cast<size_t>(key);
    // `Space` is 36, one past the last character, so it reads `named[0]`.
    return index < characters.size() ? characters.substr(index, 1) : named[index - characters.size()];
}

} // namespace redoubt
