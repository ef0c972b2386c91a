#include "platform/render/private/overlay_layer.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace redoubt
