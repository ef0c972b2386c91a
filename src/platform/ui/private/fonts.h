#pragma once

#include "platform/core/math.h"
#include "platform/render/picture.h"
#include "platform/ui/text_style.h"

namespace redoubt {

/// Chinese, Japanese and Korean share code points but draw many of them differently.
enum class HanForms { chinese, japanese, korean };

/// One character of one font file.
struct Glyph {
    int font = 0;
    unsigned index = 0; ///< 0 is the font's mark for a character that it lacks.
    float advance = 0;  ///< As a share of the size.
};

/// A glyph drawn at one size in pixels.
struct GlyphImage {
    Picture page;
    Rect uv;
    Rect bounds; ///< Pixels from the pen, y up.
};

/// Small text is spaced evenly only if a glyph can start part of the way through a pixel.
constexpr int glyphPhases = 3;

/// Throws when a font is not installed.
Glyph findGlyph(char32_t character, Typeface face, HanForms forms);
/// The result is valid until the next call.
const GlyphImage& glyphImage(const Glyph& glyph, int pixelSize, int phase);

} // namespace redoubt
