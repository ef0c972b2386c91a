/*
 * Finds the glyph for a character among the installed fonts and draws it with FreeType into shared
 * pages. findGlyph picks a font and an index, and glyphImage turns those into a picture at one
 * size and phase. Both go through a single FontCache, which remembers the answers, so a font is
 * opened once and a glyph is redrawn only after its image has been dropped.
 */
#include "platform/ui/private/fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <array>
#include <memory>
#include <unordered_map>

#include "platform/core/error.h"
#include "platform/core/format.h"

namespace redoubt {
namespace {

struct FontName {
    const char* family;
    const char* style;
};

// One for each typeface, then a regular and a bold one for each set of Han forms.
constexpr int typefaceCount = 3;
// The order matters, because findGlyph computes an index into it. A bold face with Japanese forms
// gives 3 + 2 * 1 + 1 = 6, the bold JP font.
constexpr FontName fontNames[] = {
    {"Roboto", "Regular"},        {"Roboto", "Bold"},
    {"Roboto Condensed", "Bold"}, {"Noto Sans CJK SC", "Regular"},
    {"Noto Sans CJK SC", "Bold"}, {"Noto Sans CJK JP", "Regular"},
    {"Noto Sans CJK JP", "Bold"}, {"Noto Sans CJK KR", "Regular"},
    {"Noto Sans CJK KR", "Bold"},
};

constexpr int pageSize = 1024;
// Each image includes a clear pixel on every side, so two between neighbours keep those borders
// apart.
constexpr int glyphGap = 2;
// Resizing the window draws every glyph at ever new sizes; past this many pages the old ones are let go.
constexpr int pageLimit = 8;

FT_Face openFont(FT_Library library, const FontName& name) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, name.family, nullptr), FcPatternDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, wanted.get(), nullptr),
                                                                        FcFontSetDestroy);
    for (int i = 0; found && i < found->nfont; ++i) {
        // Other weights list the family and "Regular" too, but only as second names.
        FcChar8 *style = nullptr, *file = nullptr;
        // Which face to open when one file holds several.
        int index = 0;
        FcPatternGetString(found->fonts[i], FC_STYLE, 0, &style);
        FcPatternGetString(found->fonts[i], FC_FILE, 0, &file);
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        if (!style || !file || std::string_view(reinterpret_cast<char*>(style)) != name.style) continue;
        FT_Face face = nullptr;
        // A file that FreeType cannot open is passed over for the next match.
        if (FT_New_Face(library, reinterpret_cast<char*>(file), index, &face) == 0) return face;
    }
    throw FatalError(format("The font {} {} is not installed", name.family, name.style));
}

/// The font files, opened on first use, and the pages that their glyphs are drawn into.
class FontCache {
public:
    FontCache() {
        if (FT_Init_FreeType(&library_) != 0) throw FatalError("FreeType could not start");
    }
    // This also frees the faces opened from the library.
    ~FontCache() { FT_Done_FreeType(library_); }

    Glyph glyph(int font, char32_t character) {
        // The font fills the upper 32 bits and the character the lower, so no two pairs share a
        // key.
        const auto [entry, isNew] = glyphs_.try_emplace(uint64_t(font) << 32 | character);
        if (isNew) {
            const FT_Face file = face(font);
            const unsigned index = FT_Get_Char_Index(file, character);
            FT_Fixed advance = 0;
            // Unscaled advances come in font units; 1024 in a font with 2048 units to the em gives
            // 0.5 of the size.
            FT_Get_Advance(file, index, FT_LOAD_NO_SCALE, &advance);
            entry->second = {font, index, float(advance) / file->units_per_EM};
        }
        return entry->second;
    }

    const GlyphImage& image(const Glyph& glyph, int pixelSize, int phase) {
        // Size has 16 bits between the phase and the glyph index, so it must stay below 65536 or
        // it would run into the phase.
        const uint64_t key =
            uint64_t(glyph.font) << 56 | uint64_t(phase) << 48 | uint64_t(pixelSize) << 32 | glyph.index;
        if (const auto known = images_.find(key); known != images_.end()) return known->second;
        // Drawn before a slot is taken in the map, since reserve may clear images_ on the way.
        GlyphImage drawn = draw(glyph, pixelSize, phase);
        return images_[key] = std::move(drawn);
    }

private:
    FT_Face face(int font) {
        if (!faces_[font]) faces_[font] = openFont(library_, fontNames[font]);
        return faces_[font];
    }

    GlyphImage draw(const Glyph& glyph, int pixelSize, int phase) {
        const FT_Face file = face(glyph.font);
        FT_Set_Pixel_Sizes(file, 0, pixelSize);
        if (FT_Load_Glyph(file, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
        // Outlines are measured in 64ths of a pixel. Phase 1 of 3 moves this one right by 21,
        // about a third of a pixel, and it must move before it is rendered.
        FT_Outline_Translate(&file->glyph->outline, 64 * phase / glyphPhases, 0);
        if (FT_Render_Glyph(file->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

        const FT_Bitmap& bitmap = file->glyph->bitmap;
        const glm::ivec2 size(bitmap.width, bitmap.rows);
        // A blank glyph, such as a space, or one too big for a page yields an empty image.
        if (size.x == 0 || size.y == 0 || std::max(size.x, size.y) > pageSize - 2 * glyphGap) return {};
        const glm::ivec2 corner = reserve(size);
        for (int row = 0; row < size.y; ++row) {
            // Written row by row, because the pitch between rows in the bitmap can exceed its
            // width.
            page_.write(corner.x, corner.y + row, size.x, 1, {bitmap.buffer + row * bitmap.pitch, bitmap.width});
        }
        // A clear pixel all round keeps the edges smooth when the glyph is scaled or turned.
        const Vec2 padded = size + 2, start = Vec2(corner - 1) / float(pageSize), span = padded / float(pageSize);
        // bitmap_top counts up from the baseline to the top row. With 10 there and 12 rows the
        // glyph reaches down to -2, and the clear border to -3.
        const Vec2 bottomLeft(file->glyph->bitmap_left - 1, file->glyph->bitmap_top - size.y - 1);
        return {page_, {start.x, start.y, span.x, span.y}, {bottomLeft.x, bottomLeft.y, padded.x, padded.y}};
    }

    /// Packs glyphs in rows.
    glm::ivec2 reserve(glm::ivec2 size) {
        // A glyph that would pass the right edge starts a new row beneath the lowest glyph so far.
        if (cursor_.x + size.x + glyphGap > pageSize) cursor_ = {glyphGap, rowBottom_ + glyphGap};
        if (!page_ || cursor_.y + size.y + glyphGap > pageSize) {
            // Each eighth page empties the image cache, which is why references from image do not
            // last. The entries in glyphs_ stay, as they do not depend on pages.
            if (++pageCount_ % pageLimit == 0) images_.clear();
            page_ = Picture::blank(pageSize, pageSize, Picture::Format::coverage);
            cursor_ = glm::ivec2(glyphGap);
            rowBottom_ = 0;
        }
        const glm::ivec2 corner = cursor_;
        cursor_.x += size.x + glyphGap;
        rowBottom_ = std::max(rowBottom_, corner.y + size.y);
        return corner;
    }

    FT_Library library_ = nullptr;
    std::array<FT_Face, std::size(fontNames)> faces_{};
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<uint64_t, GlyphImage> images_;
    Picture page_;
    glm::ivec2 cursor_{0};
    int rowBottom_ = 0;
    int pageCount_ = 0;
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

} // namespace

Glyph findGlyph(char32_t character, Typeface face, HanForms forms) {
    const Glyph glyph = fontCache().glyph(int(face), character);
    // When the typeface lacks the character, the font for the Han forms is tried. If that lacks it
    // as well, its glyph 0 is returned and the layout reports the gap.
    if (glyph.index != 0) return glyph;
    return fontCache().glyph(typefaceCount + 2 * int(forms) + (face != Typeface::regular), character);
}

const GlyphImage& glyphImage(const Glyph& glyph, int pixelSize, int phase) {
    return fontCache().image(glyph, pixelSize, phase);
}

} // namespace redoubt
