/*
 * Takes one character off the front of a UTF-8 view, which must not be empty, and returns U+FFFD
 * for a malformed sequence.
 */
#include "platform/ui/utf8.h"

#include <bit>
#include <cstdint>

namespace redoubt {

char32_t takeCharacter(std::string_view& text) {
    constexpr char32_t damaged = 0xfffd;
    const uint8_t first = text.front();
    text.remove_prefix(1);
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return damaged;

    char32_t character = first & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return damaged;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

} // namespace redoubt
