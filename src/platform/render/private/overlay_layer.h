#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/private/gl_objects.h"

namespace redoubt {

/// The overlay drawn apart from the world, into a clear picture of its own, to be laid over the world's pixels on
/// the processor once they are smooth. A software driver colours it while the world is handed over; drawn over the
/// world, it would be coloured alone at the end of the frame, with the driver's threads woken for so little.
class OverlayLayer {
public:
    /// Draws into the layer from now on, at `size`, with the parts that `overlay` can cover cleared. False, with
    /// nothing to draw, when the layer already holds that overlay at that size, as last read: each picture at the
    /// revision that it had then. `picturesKept` is false when some picture changes without a revision, as what a
    /// camera draws into does.
    bool begin(const DrawList& overlay, glm::ivec2 size, bool picturesKept = true);
    /// Reads back what was drawn since `begin`, if anything was. Leaves the framebuffer to read from unbound.
    void read();
    /// Lays what was read over whole rows of a picture of the layer's size, beginning with `firstRow` from the
    /// bottom, four bytes a pixel, red first and multiplied by opacity, as blending would.
    void layOver(std::span<std::uint32_t> rows, int firstRow) const;

private:
    /// A rectangle of pixels from the bottom left, and where in `pixels_` it was read to.
    struct Area {
        glm::ivec2 low;
        glm::ivec2 high; ///< One past the last.
        std::size_t first = 0;

        glm::ivec2 size() const { return high - low; }
    };

    /// Tells whether the layer holds `overlay` as it was drawn last.
    bool holds(const DrawList& overlay, glm::ivec2 size) const;
    void keep(const DrawList& overlay);

    std::optional<gl::Canvas> canvas_;
    std::vector<Area> areas_;
    /// What was drawn last, and the revision of each batch's picture then; empty when it is not to be drawn again.
    std::vector<OverlayVertex> drawnVertices_;
    std::vector<DrawList::Batch> drawnBatches_;
    std::vector<unsigned> drawnRevisions_;
    bool kept_ = false;
    bool fresh_ = false; ///< Drawn since the last read.
    /// Kept from frame to frame, since fresh memory costs a fault on each page.
    std::vector<std::uint32_t> pixels_;
};

namespace layering {

/// Channels 0 and 2 of a pixel, each in half of the result.
inline constexpr std::uint32_t evenChannels = 0x00ff00ff;

/// Two channels, one in each half, times `share` of 255, rounded as the driver blends; and again for the others.
inline std::uint32_t scaledPair(std::uint32_t pair, std::uint32_t share) {
    const std::uint32_t product = pair * share + 0x00800080;
    return (product + (product >> 8 & evenChannels)) >> 8 & evenChannels;
}

/// Two channels, one in each half, added and kept within 255.
inline std::uint32_t sumOfPairs(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t sum = a + b;
    return (sum | (sum >> 8 & 0x00010001) * 0xff) & evenChannels;
}

} // namespace layering

/// `over` laid on `under`: the channels of both are multiplied by opacity.
inline std::uint32_t laidOver(std::uint32_t over, std::uint32_t under) {
    using namespace layering;
    const std::uint32_t left = 255 - (over >> 24);
    return sumOfPairs(over & evenChannels, scaledPair(under & evenChannels, left)) |
           sumOfPairs(over >> 8 & evenChannels, scaledPair(under >> 8 & evenChannels, left)) << 8;
}

/// `laidOver` for each pixel of a row, in place.
void layRowOver(const std::uint32_t* over, std::uint32_t* under, std::size_t count);

} // namespace redoubt
