#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/render/private/geometry.h"

namespace redoubt {

/// Geometry that is ready to draw, in several levels of detail, each made when it is first wanted. Views may choose
/// from it on several threads at once.
class DetailLevels {
public:
    class Level {
    public:
        explicit Level(Geometry own) : own_(std::move(own)), vertices_(own_.vertices), uvs_(own_.uvs) {}
        Level(std::span<const SurfaceVertex> vertices, std::span<const Vec2> uvs, std::vector<std::uint32_t> indices)
            : own_{.indices = std::move(indices)}, vertices_(vertices), uvs_(uvs) {}
        Level(const Level&) = delete;

        GeometryView geometry() const { return {vertices_, uvs_, own_.indices}; }
        /// One for each triangle, kept for the next call.
        const std::vector<Vec4>& planes();
        bool hasPlanes() const { return hasPlanes_; }
        /// The same into `planes`, for a caller that comes seldom and need not have them kept.
        void writePlanes(std::vector<Vec4>& planes) const;

    private:
        Geometry own_;
        std::span<const SurfaceVertex> vertices_;
        std::span<const Vec2> uvs_;
        std::vector<Vec4> planes_;
        std::once_flag planesFound_;
        std::atomic<bool> hasPlanes_ = false;
    };

    /// The vertices are not copied, and must outlast this.
    DetailLevels(std::span<const SurfaceVertex> vertices, std::span<const Vec2> uvs,
                 std::vector<std::uint32_t> indices);

    const Bounds& bounds() const { return bounds_; }
    /// The coarsest level that departs from the true shape by no more than about `tolerance`.
    Level& level(float tolerance);

private:
    static constexpr std::array grains{0.0f, 0.025f, 0.06f, 0.15f, 0.4f, 1.0f};

    Bounds bounds_;
    std::unique_ptr<std::mutex> making_ = std::make_unique<std::mutex>(); ///< A level.
    std::array<std::shared_ptr<Level>, grains.size()> levels_;
};

} // namespace redoubt
