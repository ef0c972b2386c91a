#pragma once

#include <memory>

#include "platform/render/private/geometry.h"

namespace redoubt {

/// Geometry that is ready to draw, in several levels of detail, each made when it is first wanted.
class DetailLevels {
public:
    class Level {
    public:
        explicit Level(Geometry own) : own_(std::move(own)), vertices_(own_.vertices) {}
        Level(std::span<const SurfaceVertex> vertices, std::vector<std::uint32_t> indices)
            : own_{{}, std::move(indices)}, vertices_(vertices) {}
        Level(const Level&) = delete;

        GeometryView geometry() const { return {vertices_, own_.indices}; }
        /// One for each triangle.
        const std::vector<Vec4>& planes();

    private:
        Geometry own_;
        std::span<const SurfaceVertex> vertices_;
        std::vector<Vec4> planes_;
    };

    /// The vertices are not copied, and must outlast this.
    DetailLevels(std::span<const SurfaceVertex> vertices, std::vector<std::uint32_t> indices);

    const Bounds& bounds() const { return bounds_; }
    /// The coarsest level that departs from the true shape by no more than about `tolerance`.
    Level& level(float tolerance);

private:
    static constexpr std::array grains{0.0f, 0.025f, 0.06f, 0.15f, 0.4f, 1.0f};

    Bounds bounds_;
    std::array<std::shared_ptr<Level>, grains.size()> levels_;
};

} // namespace redoubt
