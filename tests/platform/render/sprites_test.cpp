#include "platform/render/private/sprites.h"

#include <gtest/gtest.h>

#include <cmath>

namespace redoubt {
namespace {

bool inside(const Outline& outline, Vec2 point) {
    const Vec4 measures(point.x, point.y, point.x + point.y, point.x - point.y);
    return glm::all(glm::lessThanEqual(outline.least, measures)) &&
           glm::all(glm::lessThanEqual(measures, outline.most));
}

/// Whether a linear look-up at a point, in texels of that size, takes anything from a texel that is not clear.
bool showsAt(const std::vector<std::uint8_t>& bytes, glm::ivec2 size, int channels, Vec2 point) {
    const Vec2 from = point - 0.5f;
    const glm::ivec2 first(glm::floor(from));
    const Vec2 weight = from - Vec2(first);
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            if ((dx && weight.x == 0) || (dy && weight.y == 0)) continue;
            const glm::ivec2 texel = glm::clamp(first + glm::ivec2(dx, dy), glm::ivec2(0), size - 1);
            const auto at = bytes.begin() + (std::ptrdiff_t(texel.y) * size.x + texel.x) * channels;
            if (std::any_of(at, at + channels, [](std::uint8_t byte) { return byte != 0; })) return true;
        }
    return false;
}

// The game's own effect pictures, looked up at every size and at points much finer than their texels, among them
// points on the texels' edges, where a look-up takes from one texel only.
TEST(SpriteOutlineTest, NoPictureShowsOutsideTheOutlineOfAnySizeThatReadsIt) {
    for (const char* name : {"effects/smoke", "effects/mist", "effects/fireball", "effects/flame", "effects/glow",
                             "effects/spark", "effects/chip", "effects/star", "effects/splinter", "effects/ring"}) {
        SCOPED_TRACE(name);
        const auto pixels = Picture(name).pixels();
        const int channels = pixels->format == Picture::Format::coverage ? 1 : 4;
        const std::vector<Outline> outlines = outlinesOf(*pixels);
        std::vector<std::uint8_t> bytes = pixels->read();
        glm::ivec2 size = pixels->size;
        for (std::size_t level = 0; level < outlines.size(); ++level) {
            const Vec2 step = 1.0f / (4.0f * Vec2(pixels->size));
            int missed = 0;
            for (float v = 0; v <= 1; v += step.y)
                for (float u = 0; u <= 1; u += step.x)
                    if (showsAt(bytes, size, channels, Vec2(u, v) * Vec2(size)) && !inside(outlines[level], {u, v}))
                        ++missed;
            EXPECT_EQ(missed, 0) << "at size " << level;
            if (level + 1 < outlines.size()) {
                bytes = halved(bytes, size, channels);
                size = glm::max(size / 2, 1);
            }
        }
        EXPECT_EQ(outlines.size(), std::size_t(std::log2(glm::max(pixels->size.x, pixels->size.y))) + 1);
    }
}

TEST(SpriteOutlineTest, ARoundPuffIsOutlinedTighterThanItsSquareAndAWhollyClearPictureNotAtAll) {
    const auto smoke = outlinesOf(*Picture("effects/smoke").pixels());
    EXPECT_LT(smoke.front().area(), 0.75f);
    // Each smaller size reads farther, and the smallest, one texel, everywhere.
    for (std::size_t level = 1; level < smoke.size(); ++level) EXPECT_GE(smoke[level].area(), smoke[level - 1].area());
    EXPECT_FLOAT_EQ(smoke.back().area(), 1);

    Picture clear = Picture::blank(8, 8, Picture::Format::coverage);
    for (const Outline& outline : outlinesOf(*clear.pixels())) {
        EXPECT_TRUE(outline.isEmpty());
        EXPECT_EQ(outline.area(), 0);
    }
}

TEST(SpriteOutlineTest, TheCornersGoAroundTheOutlineAndTouchEachOfItsSides) {
    Outline outline;
    for (const Vec2& point : {Vec2(0.5f, 0.1f), Vec2(0.9f, 0.5f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f)})
        outline.include(point);
    const auto corners = outline.corners();
    // A diamond: the straight sides touch it at its points, and the diagonal ones along its edges.
    const std::array<Vec2, 8> expected{Vec2(0.1f, 0.5f), Vec2(0.5f, 0.1f), Vec2(0.5f, 0.1f), Vec2(0.9f, 0.5f),
                                       Vec2(0.9f, 0.5f), Vec2(0.5f, 0.9f), Vec2(0.5f, 0.9f), Vec2(0.1f, 0.5f)};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-6f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-6f) << i;
    }
    EXPECT_NEAR(outline.area(), 0.32f, 1e-6f);
}

} // namespace
} // namespace redoubt
