/*
 * Checks line breaking at a width of 10 against a table of texts.
 */
#include "platform/host/private/line_breaks.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(LineBreaks, BreakAtSpacesIntoLinesNoLongerThanAskedAndLoseNothing) {
    // Ten letters still fit and eleven don't. A word longer than the width stays whole on its own
    // line, and existing line breaks are kept.
    const struct {
        const char* text;
        const char* lines;
    } cases[] = {
        {"", ""},
        {"ten letter", "ten letter"},
        {"eleven more", "eleven\nmore"},
        {"one two three four", "one two\nthree four"},
        {"a /very/long/path/name here", "a\n/very/long/path/name\nhere"},
        {"kept\n\nbreaks and more", "kept\n\nbreaks and\nmore"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(brokenIntoLines(text, 10), lines) << text;
}

} // namespace
} // namespace redoubt
