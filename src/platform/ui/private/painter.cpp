/*
 * Turns one widget's pictures, triangles and text into coloured triangles on a draw list. Points
 * pass from the widget's units to the screen through its frame, and finish applies shade, greying
 * and opacity to the colours. Quads and glyphs both end in emit, which pairs corners with texture
 * coordinates.
 */
#include "platform/ui/private/painter.h"

#include "platform/render/draw_list.h"

namespace redoubt {
namespace {

constexpr float largestGlyph = 400; // Pixels; larger text is stretched.
const Vec3 greyedWhite(0.5f, 0.55f, 0.62f);
const Vec3 brightnessOfChannels(0.3f, 0.59f, 0.11f);

/// Anticlockwise from the bottom left.
std::array<Vec2, 4> cornersOf(const Rect& r) {
    return {{{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}}};
}

} // namespace

Painter::Painter(DrawList& list, const WidgetState& state, Color shade) : list_(list), state_(state), shade_(shade) {
    list_.setClip(state.clip);
}

void Painter::quad(const Picture& picture, const Rect& area, const Rect& uv, Color color) {
    if (area.width <= 0 || area.height <= 0) return;
    // Upright edges lie between pixels, which keeps thin lines even.
    const bool upright = std::abs(state_.frame.axes[0].y) < 1e-4f;
    auto corners = cornersOf(area);
    for (Vec2& corner : corners) {
        corner = state_.frame.toScreen(corner);
        // The extra 0.001 sends edges near a half pixel the same way despite rounding errors:
        // 10.4995 becomes 11, where 0.5 would give 10.
        if (upright) corner = glm::floor(corner + 0.501f);
    }
    emit(picture, corners, uv, finish(color));
}

void Painter::triangle(const Picture& picture, const Rect& area, const std::array<Vec2, 3>& corners, Color color) {
    OverlayVertex vertices[3];
    for (int i = 0; i < 3; ++i) {
        const Vec2 point = Vec2(area.x, area.y) + corners[i] * Vec2(area.width, area.height);
        // The corners count upwards but the picture from its top, hence the flipped y.
        vertices[i] = {state_.frame.toScreen(point), {corners[i].x, 1 - corners[i].y}, finish(color)};
    }
    list_.addTriangles(picture, vertices);
}

void Painter::text(const TextLayout& layout, Color color, bool shadow) {
    // The shadow goes first so that the letters cover it, and it fades with the text's own
    // opacity.
    if (shadow) glyphs(layout, {0, 0, 0, 0.65f * color.a}, true);
    glyphs(layout, color, false);
}

Color Painter::finish(Color color) const {
    Vec3 shaded = glm::mix(Vec3(color), Vec3(shade_), shade_.a);
    // The channel weights add up to 1, so white turns into exactly greyedWhite.
    if (state_.greyed) shaded = greyedWhite * glm::dot(shaded, brightnessOfChannels);
    return {shaded, color.a * state_.opacity};
}

void Painter::glyphs(const TextLayout& layout, Color color, bool asShadow) {
    const WidgetFrame& frame = state_.frame;
    const float wanted = layout.size * frame.restingScale;
    const float pixelSize = glm::clamp(std::round(wanted), 1.f, largestGlyph);
    // What is left of the axes without the resting scale, such as a turn. Text wanted at 800
    // pixels is drawn at 400 and stretched by 2.
    const glm::mat2 stretch = frame.axes / frame.restingScale * std::max(1.f, wanted / largestGlyph);
    const bool atRest = glm::length(stretch[0] - Vec2(1, 0)) + glm::length(stretch[1] - Vec2(0, 1)) < 1e-3f;
    const Vec2 drop = asShadow ? Vec2(0.5f, -1) * std::max(1.f, std::round(pixelSize / 16)) : Vec2(0);

    for (const PlacedGlyph& placed : layout.glyphs) {
        Vec2 pen = frame.toScreen(placed.pen) + drop;
        int phase = 0;
        if (atRest) {
            // A pen at x 10.7 gives phase 2 and moves to 10, as the image already holds the shift
            // of two thirds. The minimum guards against the product rounding up to 3.
            phase = std::min(int(glm::fract(pen.x) * glyphPhases), glyphPhases - 1);
            pen = {std::floor(pen.x), std::round(pen.y)};
        }
        const GlyphImage& image = glyphImage(placed.glyph, int(pixelSize), phase);
        if (!image.page) continue;
        auto corners = cornersOf(image.bounds);
        for (Vec2& corner : corners) corner = pen + stretch * corner;
        // A colour tag replaces the hue but keeps the text's opacity; shadows ignore it.
        emit(image.page, corners, image.uv,
             finish(placed.color && !asShadow ? Color(Vec3(*placed.color), color.a) : color));
    }
}

void Painter::emit(const Picture& picture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
    const auto texels = cornersOf(uv);
    // Screen corners start at the bottom left and texture corners at the top left, so 3 - i pairs
    // bottom with bottom.
    const auto vertex = [&](int i) { return OverlayVertex{corners[i], texels[3 - i], color}; };
    const OverlayVertex vertices[] = {vertex(0), vertex(1), vertex(2), vertex(0), vertex(2), vertex(3)};
    list_.addTriangles(picture, vertices);
}

} // namespace redoubt
