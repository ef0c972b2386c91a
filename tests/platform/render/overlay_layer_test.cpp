#include "platform/render/private/overlay_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace redoubt {
namespace {

TEST(OverlayLayer, LaysEachChannelOverWhatIsBelowAsBlendingWould) {
    struct Case {
        std::uint32_t over, under, expected;
    };
    // Red is the lowest byte and opacity the highest; colours are multiplied by opacity.
    const Case cases[] = {
        {0x00000000, 0xff336699, 0xff336699}, // nothing over it
        {0xff0000ff, 0xff336699, 0xff0000ff}, // opaque red
        {0x80000080, 0xff00ff00, 0xff007f80}, // half red over green: 255 * 127 / 255 of the green is left
        {0x40102030, 0x80808080, 0xa0708090}, // a quarter over half, in every channel
        {0x00c8c8c8, 0xff646464, 0xffffffff}, // light that only adds, kept within each channel
    };
    for (const Case& one : cases)
        EXPECT_EQ(laidOver(one.over, one.under), one.expected) << std::hex << one.over << " over " << one.under;
}

// A row is laid a block of pixels at a time, passing by blocks that are wholly clear, and then the rest one at a
// time: all as a single pixel is.
TEST(OverlayLayer, LaysARowOverAsItLaysEachPixel) {
    std::mt19937 random(26);
    const std::uint32_t extremes[] = {0x00000000, 0xffffffff, 0xff000000, 0x00ffffff, 0x80ff00ff, 0x7f7f7f7f};
    const auto anyPixel = [&] {
        const std::uint32_t pixel = random();
        return random() % 4 == 0 ? extremes[pixel % std::size(extremes)] : pixel;
    };
    // Mostly clear, as an overlay is between its parts, with a pixel here and there anywhere in a block.
    const auto sparsePixel = [&] { return random() % 40 == 0 ? anyPixel() : 0u; };
    for (const bool sparse : {false, true})
        for (const std::size_t count :
             {std::size_t(0), std::size_t(5), std::size_t(16), std::size_t(37), std::size_t(640)}) {
            std::vector<std::uint32_t> over(count), under(count);
            std::ranges::generate(over, [&] { return sparse ? sparsePixel() : anyPixel(); });
            std::ranges::generate(under, anyPixel);
            std::vector<std::uint32_t> expected(count);
            for (std::size_t i = 0; i < count; ++i) expected[i] = laidOver(over[i], under[i]);
            layRowOver(over.data(), under.data(), count);
            EXPECT_EQ(under, expected) << count << (sparse ? " mostly clear" : "") << " pixels";
        }
}

} // namespace
} // namespace redoubt
