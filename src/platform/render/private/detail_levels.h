#pragma once

#include <memory>

#include "platform/render/private/geometry.h"

namespace redoubt {

/// Geometry that is ready to draw, in several levels of detail, each made when it is first wanted.
class DetailLevels {
public:
    class Level {
    public:
        explicit Level(Geometry geometry) : geometry(std::move(geometry)) {}

        const Geometry geometry;

        /// One for each triangle.
        const std::vector<Vec4>& planes();

    private:
        std::vector<Vec4> planes_;
    };

    explicit DetailLevels(Geometry geometry);

    const Bounds& bounds() const { return bounds_; }
    /// The coarsest level that departs from the true shape by no more than about `tolerance`.
    Level& level(float tolerance);

private:
    static constexpr std::array grains{0.0f, 0.025f, 0.06f, 0.15f, 0.4f, 1.0f};

    Bounds bounds_;
    std::array<std::shared_ptr<Level>, grains.size()> levels_;
};

} // namespace redoubt
