/*
 * Paints a picture as one quad, as a frame of nine quads, or as a fan of triangles for a radial
 * fill. The straight fills first cut a part out of the whole, in shares, and then apply it to both
 * the area and the picture, so that the picture is uncovered rather than squeezed.
 */
#include "platform/ui/image.h"

#include <glm/gtc/constants.hpp>

#include "platform/ui/private/painter.h"

namespace redoubt {
namespace {

Rect fitted(const Rect& area, Vec2 shape) {
    // The tighter side decides: a 200 x 100 picture in a 100 x 100 area gets the factor 0.5 and is
    // drawn 100 x 50, centred.
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 corner = area.centre() - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

/// As shares of the whole, y up.
Rect filledPart(Image::FillFrom from, float fill) {
    switch (from) {
        case Image::FillFrom::right: return {1 - fill, 0, fill, 1};
        case Image::FillFrom::bottom: return {0, 0, 1, fill};
        case Image::FillFrom::top: return {0, 1 - fill, 1, fill};
        default: return {0, 0, fill, 1};
    }
}

void paintFrame(Painter& painter, const Image& image, const Rect& area) {
    // Held to half of each side, so that opposite corners meet but never overlap when the area is
    // small.
    const float corner = std::min({image.cornerSize, area.width / 2, area.height / 2});
    const float xs[] = {0, corner, area.width - corner, area.width};
    const float ys[] = {0, corner, area.height - corner, area.height};
    const float cuts[] = {0, image.cornerShare, 1 - image.cornerShare, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Areas count y upwards and picture shares count it downwards, hence the 1 - cuts[row
            // + 1]: the bottom row of the area takes the last strip of the picture.
            painter.quad(image.picture,
                         {area.x + xs[column], area.y + ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                         {cuts[column], 1 - cuts[row + 1], cuts[column + 1] - cuts[column], cuts[row + 1] - cuts[row]},
                         image.color);
        }
    }
}

} // namespace

void Image::paint(Painter& painter) const {
    if (fill_ <= 0 || color.a <= 0) return;
    const Rect whole = keepsShape && picture ? fitted(painter.area(), picture.size()) : painter.area();
    // A full radial fill needs no fan; it goes on below, where filledPart treats it as the whole.
    if (fillFrom == FillFrom::radial && fill_ < 1) return paintRadial(painter, whole);

    const Rect part = filledPart(fillFrom, fill_);
    const Rect area{whole.x + part.x * whole.width, whole.y + part.y * whole.height, part.width * whole.width,
                    part.height * whole.height};
    if (cornerSize > 0) return paintFrame(painter, *this, area);
    painter.quad(picture, area, {part.x, 1 - part.y - part.height, part.width, part.height}, color);
}

void Image::paintRadial(Painter& painter, const Rect& area) const {
    const auto onEdge = [](float turns) {
        // Sine for x and cosine for y make 0 turns point up and growing turns run clockwise.
        // Dividing by twice the longer part stretches the direction to the edge of the unit
        // square: 0.125 turns gives (0.5, 0.5) from the centre, a corner.
        const Vec2 direction(std::sin(turns * glm::two_pi<float>()), std::cos(turns * glm::two_pi<float>()));
        return anchor::centre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // The square's corners lie at odd eighths, so no triangle spans one; with quarter steps the
    // straight outer edges would cut the corners off. A fill of 0.3 makes three triangles, ending
    // at 0.125, 0.25 and 0.3.
    constexpr float eighth = 0.125f;
    for (float from = 0; from < fill_; from += eighth) {
        painter.triangle(picture, area, {anchor::centre, onEdge(std::min(from + eighth, fill_)), onEdge(from)}, color);
    }
}

} // namespace redoubt
