#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"

namespace redoubt {

/// Which parts of a picture are wholly clear, in square cells of `side` texels: in such a cell neither its own
/// texels nor those beside it, which a linear look-up between texels also takes, hold anything.
class ClearCells {
public:
    static constexpr int side = 16;

    explicit ClearCells(const Picture::Pixels& pixels);

    glm::ivec2 texels() const { return texels_; }
    glm::ivec2 count() const { return count_; }
    /// From the top left.
    bool isClear(glm::ivec2 cell) const { return clear_[indexOf(cell)]; }
    bool any() const { return any_; }

private:
    std::size_t indexOf(glm::ivec2 cell) const {
        return std::size_t(cell.y) * std::size_t(count_.x) + std::size_t(cell.x);
    }

    glm::ivec2 texels_;
    glm::ivec2 count_;
    std::vector<bool> clear_;
    bool any_ = false;
};

/// Cuts each large upright quad of a baked picture that is shown at its own size or larger down to the cells of the
/// picture that are not wholly clear. Blended where it is clear, a picture leaves a pixel as it was, so what is left
/// out would have changed nothing: the pictures that wounds spread over the whole screen are two thirds clear.
class OverlayTrimmer {
public:
    /// Quads smaller than this many pixels are kept whole, since cutting them would save little.
    static constexpr float smallestArea = 128 * 128;

    DrawList trimmed(const DrawList& overlay);

private:
    const ClearCells* cellsOf(const Picture& picture);
    /// Appends the quad of these six vertices, cut, or returns false if it is not such a quad.
    bool addCut(DrawList& into, const Picture& picture, std::span<const OverlayVertex> quad);

    std::vector<std::pair<std::weak_ptr<const Picture::Pixels>, ClearCells>> known_;
};

} // namespace redoubt
