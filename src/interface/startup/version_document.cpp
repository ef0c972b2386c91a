/*
 * Reads a version number out of a small XML document, in two steps: `versionText` finds the text
 * and `versionIn` parses it strictly. Neither throws for a missing value but returns an empty
 * optional.
 */
#include "interface/startup/version_document.h"

#include <charconv>

#include "platform/net/xml.h"

namespace redoubt {

std::optional<std::string> versionText(std::string_view document) {
    const auto root = parseXml(document);
    if (!root || root->children.empty()) return std::nullopt;
    // The first child counts whatever its name.
    return root->children.front().text;
}

std::optional<int> versionIn(std::string_view document) {
    constexpr const char* blanks = " \t\r\n";
    const std::string text = versionText(document).value_or("");
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;
    int version = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, version);
    // The number must reach the last non-blank character: " 12\n" gives 12, while "1.2", "12a" and
    // a number too large for `int` give nothing.
    return error == std::errc() && stop == end ? std::optional(version) : std::nullopt;
}

} // namespace redoubt
