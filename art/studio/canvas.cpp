/*
 * Paints antialiased polygons into a frame of floating-point colours. Shapes are made as outlines,
 * moved into place with placed(), and blended over what is already there by the first fill(),
 * which the other fill() and wash() both go through. Only glow() writes pixels by itself, adding
 * light instead of blending. Order therefore matters: later paint covers earlier paint and light.
 */
#include "studio/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace art {

Outline Outline::box(glm::vec2 from, glm::vec2 to) {
    return {{from, {to.x, from.y}, to, {from.x, to.y}}};
}

Outline Outline::ellipse(glm::vec2 centre, glm::vec2 radii) {
    Outline outline;
    // Steps of 7.5 degrees make a polygon of 48 points.
    for (float degrees = 0; degrees < 360; degrees += 7.5f)
        outline.points.push_back(centre +
                                 radii * glm::vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))));
    return outline;
}

Outline Outline::line(glm::vec2 from, glm::vec2 to, float width) {
    // A vector at right angles to the line, half the width long. From (0, 0) to (10, 0) with width
    // 4 it is (0, 2), giving corners 2 above and 2 below. The two ends must differ, as a zero
    // length cannot be normalised.
    const glm::vec2 side = glm::normalize(glm::vec2(from.y - to.y, to.x - from.x)) * width / 2.f;
    return {{from + side, to + side, to - side, from - side}};
}

Outline Outline::placed(glm::vec2 position, glm::vec2 scale, float degrees) const {
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    Outline result = *this;
    // The matrix is given column by column. As y points down, positive degrees turn clockwise on
    // the screen: at 90, (1, 0) goes to (0, 1).
    for (glm::vec2& point : result.points) point = position + glm::mat2(cosine, sine, -sine, cosine) * (point * scale);
    return result;
}

glm::vec4 ink(unsigned rgb, float opacity) {
    // Shifts bind tighter than the mask, so 0xFF8000 gives 255, 128 and 0, or about (1, 0.5, 0).
    // Red is not masked, so rgb must stay within 24 bits.
    return {glm::vec3(rgb >> 16, rgb >> 8 & 255, rgb & 255) / 255.f, opacity};
}

void Canvas::fill(const Outline& outline, const Paint& paint) {
    constexpr int passes = 4; // scan lines to a row of pixels
    const auto [top, bottom] = std::ranges::minmax_element(outline.points, {}, [](glm::vec2 point) { return point.y; });
    if (top == outline.points.end()) return;
    const float highest = top->y, lowest = bottom->y;
    std::vector<float> crossings;
    // How much the coverage changes at each pixel of the row.
    std::array<float, width + 2> steps{};
    for (int y = std::max(0, static_cast<int>(highest)); y < std::min<float>(height, lowest); ++y) {
        int first = width, last = 0;
        for (int pass = 0; pass < passes; ++pass) {
            const float scan = y + (pass + 0.5f) / passes;
            crossings.clear();
            glm::vec2 from = outline.points.back();
            for (glm::vec2 to : outline.points) {
                // An edge counts only if its ends lie on different sides of the scan line. A
                // corner shared by two edges is thus not counted twice by a line passing through
                // it, and level edges are skipped, so the division below is never by zero.
                if ((from.y < scan) != (to.y < scan))
                    crossings.push_back(
                        std::clamp<float>(glm::mix(from.x, to.x, (scan - from.y) / (to.y - from.y)), 0, width));
                from = to;
            }
            std::ranges::sort(crossings);
            float change = 1.f / passes;
            // Sorted crossings alternately enter and leave the shape, so overlapping parts of one
            // outline cancel out. Each splits its change between two pixels: entering at 10.25
            // adds 0.1875 to pixel 10 and 0.0625 to pixel 11, which leaves pixel 10 three quarters
            // covered for this pass.
            for (float x : crossings) {
                const int column = static_cast<int>(x);
                steps[column] += change * (column + 1 - x);
                steps[column + 1] += change * (x - column);
                first = std::min(first, column);
                last = std::max(last, column + 1);
                change = -change;
            }
        }
        const glm::vec4 colour =
            glm::mix(paint.top, paint.bottom, std::clamp((y - paint.topY) / (paint.bottomY - paint.topY), 0.f, 1.f));
        float coverage = 0;
        for (int x = first; x <= last; ++x) {
            // The running sum turns changes into coverage. Each entry is zeroed as it is read,
            // spare ones included, so the next row starts clean.
            coverage += std::exchange(steps[x], 0);
            if (x < width)
                pixels_[y * width + x] += (glm::vec3(colour) - pixels_[y * width + x]) * (coverage * colour.a);
        }
    }
}

void Canvas::fill(const std::vector<Outline>& figure, glm::vec2 position, glm::vec2 scale, float degrees,
                  const Paint& paint) {
    for (const Outline& outline : figure) fill(outline.placed(position, scale, degrees), paint);
}

void Canvas::wash(const Paint& paint) {
    if (paint.top.a > 0 || paint.bottom.a > 0) fill(Outline::box({0, 0}, {width, height}), paint);
}

void Canvas::glow(glm::vec2 centre, glm::vec2 radii, glm::vec4 light) {
    const glm::ivec2 from = glm::max(centre - radii, 0.f), to = glm::min(centre + radii, glm::vec2(width, height));
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            // Squaring makes the light fall off quickly: halfway to the radius it is a quarter as
            // strong. Sums may pass 1 and are limited only when pixel() reads them.
            const float nearness = std::max(0.f, 1 - glm::length((glm::vec2(x, y) - centre) / radii));
            pixels_[y * width + x] += glm::vec3(light) * (light.a * nearness * nearness);
        }
}

} // namespace art
