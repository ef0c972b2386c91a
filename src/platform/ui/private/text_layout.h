#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/private/fonts.h"

namespace redoubt {

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;                   ///< From the bottom left of the box.
    std::optional<Color> color; ///< From a colour tag.
};

/// A text broken into lines and set inside a box. It is the same at every screen size.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float size = 0; ///< After shrinking to fit.
    Vec2 extent{0};
    bool overflows = false;
    bool lacksGlyph = false;
};

/// `text` is UTF-8 and may hold tags such as <color=red> or <color=#ffb02e>, closed by </color>. The language picks
/// the forms of Han characters and the rules for capitals.
TextLayout layOutText(std::string_view text, const TextStyle& style, Vec2 box, std::string_view language);

} // namespace redoubt
