/*
 * Finds which cells of a baked picture are wholly transparent and rebuilds an overlay's draw list
 * without them. Each quad is either replaced by the pieces worth drawing or refused before
 * anything of it was added, and then copied as it was. The cells are worked out once for a picture
 * and remembered while its pixels live.
 */
#include "platform/render/private/clear_cells.h"

#include <algorithm>

namespace redoubt {

// Starts with every cell clear and lets each texel that holds anything spoil the cells around it.
// A partial cell at the right or bottom edge counts as one: 100 texels make (100 + 15) / 16 = 7
// cells.
ClearCells::ClearCells(const Picture::Pixels& pixels)
    : texels_(pixels.size),
      count_((pixels.size + side - 1) / side),
      clear_(std::size_t(count_.x) * std::size_t(count_.y), true) {
    const int channels = pixels.format == Picture::Format::coverage ? 1 : 4;
    const std::vector<std::uint8_t> bytes = pixels.read();
    for (int y = 0; y < texels_.y; ++y)
        for (int x = 0; x < texels_.x; ++x) {
            const auto first = bytes.begin() + (std::ptrdiff_t(y) * texels_.x + x) * channels;
            if (std::all_of(first, first + channels, [](std::uint8_t byte) { return byte == 0; })) continue;
            // A look-up in a cell next to this texel may take from it.
            const glm::ivec2 low = glm::max((glm::ivec2(x, y) - 1) / side, 0);
            const glm::ivec2 high = glm::min((glm::ivec2(x, y) + 1) / side, count_ - 1);
            // Texel 16 spoils cells 15 / 16 = 0 to 17 / 16 = 1, while texel 8 spoils cell 0 alone.
            for (int row = low.y; row <= high.y; ++row)
                for (int column = low.x; column <= high.x; ++column) clear_[indexOf({column, row})] = false;
        }
    any_ = std::ranges::find(clear_, true) != clear_.end();
}

DrawList OverlayTrimmer::trimmed(const DrawList& overlay) {
    DrawList cut;
    for (const DrawList::Batch& batch : overlay.batches()) {
        cut.setClip(batch.clip);
        const auto vertices = std::span(overlay.vertices()).subspan(batch.first, batch.count);
        // A quad is two triangles, so a batch whose count is no multiple of six holds something
        // else and is passed on uncut.
        const ClearCells* cells = batch.count % 6 == 0 ? cellsOf(batch.picture) : nullptr;
        for (std::size_t first = 0; first < vertices.size(); first += 6) {
            const auto quad = vertices.subspan(first, std::min<std::size_t>(6, vertices.size() - first));
            if (!cells || !addCut(cut, batch.picture, quad)) cut.addTriangles(batch.picture, quad);
        }
    }
    return cut;
}

// Null means that there is nothing to cut: the picture is empty, can still be written to, or has
// no clear cell. The weak pointers leave the pixels free to go once no picture holds them. A
// returned pointer lasts until the next new picture is added, which may move the entries.
const ClearCells* OverlayTrimmer::cellsOf(const Picture& picture) {
    const auto pixels = picture.pixels();
    if (!pixels || !pixels->isBaked()) return nullptr;
    const auto held = std::ranges::find_if(known_, [&](const auto& known) { return known.first.lock() == pixels; });
    if (held != known_.end()) return held->second.any() ? &held->second : nullptr;
    std::erase_if(known_, [](const auto& known) { return known.first.expired(); });
    const ClearCells& cells = known_.emplace_back(pixels, ClearCells(*pixels)).second;
    return cells.any() ? &cells : nullptr;
}

bool OverlayTrimmer::addCut(DrawList& into, const Picture& picture, std::span<const OverlayVertex> quad) {
    if (quad.size() != 6) return false;
    // As `DrawList::addQuad` lays them: the lower left, lower right and upper right corners, then the lower left,
    // upper right and upper left.
    const OverlayVertex &low = quad[0], &right = quad[1], &high = quad[2], &left = quad[5];
    const auto same = [](const OverlayVertex& a, const OverlayVertex& b) {
        return a.position == b.position && a.uv == b.uv && a.color == b.color;
    };
    if (!same(quad[3], low) || !same(quad[4], high) || low.color != right.color || low.color != high.color ||
        low.color != left.color)
        return false;
    // With its sides along the axes of both screen and picture, each axis can be cut by itself. A
    // turned or skewed quad is refused.
    if (right.position.y != low.position.y || right.position.x != high.position.x ||
        left.position.x != low.position.x || left.position.y != high.position.y || right.uv.y != low.uv.y ||
        right.uv.x != high.uv.x || left.uv.x != low.uv.x || left.uv.y != high.uv.y)
        return false;
    const Vec2 size = high.position - low.position, part = high.uv - low.uv;
    const Vec2 lowestUv = glm::min(low.uv, high.uv), highestUv = glm::max(low.uv, high.uv);
    // Beyond the picture, its edge would be read.
    if (std::abs(size.x * size.y) < smallestArea || part.x == 0 || part.y == 0 ||
        glm::any(glm::lessThan(lowestUv, Vec2(0))) || glm::any(glm::greaterThan(highestUv, Vec2(1))))
        return false;
    // Not null here, since the caller has just found cells for this same picture.
    const ClearCells& cells = *cellsOf(picture);
    // Shown smaller, a smaller size of the picture would be read, whose texels reach farther.
    if (std::abs(size.x) < std::abs(part.x) * float(cells.texels().x) ||
        std::abs(size.y) < std::abs(part.y) * float(cells.texels().y))
        return false;

    // Places in the picture as places on the screen, keeping the quad's own edges exactly.
    const auto placeOf = [&](Vec2 uv) {
        Vec2 place = low.position + (uv - low.uv) / part * size;
        for (int axis = 0; axis < 2; ++axis) {
            if (uv[axis] == low.uv[axis]) place[axis] = low.position[axis];
            if (uv[axis] == high.uv[axis]) place[axis] = high.position[axis];
        }
        return place;
    };
    const Vec2 cellUv = float(ClearCells::side) / Vec2(cells.texels());
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor(lowestUv / cellUv)), glm::ivec2(0), cells.count() - 1);
    // The ceiling less one leaves out a cell that the quad merely touches: in a picture 256 texels
    // wide a cell spans 0.0625, so 0.1 to 0.5 covers cells 1 to 7.
    const glm::ivec2 last = glm::clamp(glm::ivec2(glm::ceil(highestUv / cellUv)) - 1, first, cells.count() - 1);
    for (int row = first.y; row <= last.y; ++row) {
        const float top = std::max(float(row) * cellUv.y, lowestUv.y);
        const float bottom = std::min(float(row + 1) * cellUv.y, highestUv.y);
        for (int column = first.x; column <= last.x; ++column) {
            if (cells.isClear({column, row})) continue;
            // Neighbouring cells that hold something become one piece: if cell 2 of cells 0 to 4
            // is clear, the row gives two pieces, 0 to 1 and 3 to 4.
            int end = column;
            while (end < last.x && !cells.isClear({end + 1, row})) ++end;
            const float from = std::max(float(column) * cellUv.x, lowestUv.x);
            const float to = std::min(float(end + 1) * cellUv.x, highestUv.x);
            column = end;
            // The piece's corners in the same order as the quad's, so that it faces the same way.
            const auto corner = [&](const OverlayVertex& of) {
                // A quad that shows the picture mirrored has a negative part, and its low corner
                // then takes the greater end of the run.
                const Vec2 uv{of.uv.x == low.uv.x ? (part.x > 0 ? from : to) : (part.x > 0 ? to : from),
                              of.uv.y == low.uv.y ? (part.y > 0 ? top : bottom) : (part.y > 0 ? bottom : top)};
                return OverlayVertex{placeOf(uv), uv, low.color};
            };
            const OverlayVertex piece[] = {corner(low), corner(right), corner(high),
                                           corner(low), corner(high),  corner(left)};
            into.addTriangles(picture, piece);
        }
    }
    // True even when no piece was added, as a quad that shows nothing but clear cells should
    // vanish.
    return true;
}

} // namespace redoubt
