#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace redoubt {

/// Smooths the stair steps of a finished picture. It finds each straight run of edge, tells from the run's ends
/// which way the true edge slopes, and shades the pixels that this edge would have cut.
class EdgeFilter {
public:
    explicit EdgeFilter(glm::ivec2 size);
    ~EdgeFilter();

    /// Four bytes each, red first.
    std::span<std::uint32_t> pixels() { return pixels_; }
    /// Hands over each run of rows once it is smooth, in order from the first, while the later ones are smoothed.
    void apply(const std::function<void(int firstRow, int rows)>& smoothed);

private:
    class Band;

    std::vector<std::uint32_t> pixels_;
    std::vector<Band> bands_;
};

} // namespace redoubt
