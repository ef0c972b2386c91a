/*
 * Wraps text at spaces, keeping its own line breaks and counting bytes, not characters. A word
 * over the limit stays whole.
 */
#include "platform/host/private/line_breaks.h"

#include <algorithm>

namespace redoubt {

std::string brokenIntoLines(std::string_view text, std::size_t longestLine) {
    std::string lines;
    std::size_t length = 0; // of the line being filled
    for (std::size_t at = 0;;) {
        const std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // With a limit of 8, "one two" fills 7 and "three" would make it 13, so it starts a new
        // line.
        if (length > 0 && length + 1 + word.size() > longestLine) {
            lines += '\n';
            length = 0;
        } else if (length > 0) {
            lines += ' ';
            ++length;
        }
        lines += word;
        length += word.size();
        if (end == text.size()) return lines;
        if (text[end] == '\n') {
            lines += '\n';
            length = 0;
        }
        at = end + 1;
    }
}

} // namespace redoubt
