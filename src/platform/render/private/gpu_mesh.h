#pragma once

#include <memory>

#include "platform/render/private/geometry.h"
#include "platform/render/private/gl_objects.h"

namespace redoubt {

class Occlusion;

/// Geometry that is ready to draw, in several levels of detail, each made when it is first wanted.
class GpuMesh {
public:
    struct Level {
        explicit Level(const Geometry& geometry);

        gl::Buffer vertices;
        gl::VertexArray layout;
        std::vector<std::uint32_t> indices;
        std::vector<Vec3> positions;
        std::vector<Vec4> planes; ///< One for each triangle.
    };

    explicit GpuMesh(Geometry geometry);

    const Bounds& bounds() const { return bounds_; }
    /// The coarsest level that departs from the true shape by no more than about `tolerance`.
    const Level& level(float tolerance);

private:
    static constexpr std::array grains{0.0f, 0.025f, 0.06f, 0.15f, 0.4f, 1.0f};

    Geometry geometry_;
    Bounds bounds_;
    std::array<std::shared_ptr<Level>, grains.size()> levels_;
};

/// The triangles of one pass. Those that face away are dropped here, at a hundredth of what a software driver would
/// spend on their vertices before it found out the same.
class TriangleStream {
public:
    struct Run {
        const GpuMesh::Level* level;
        std::size_t first;
        std::size_t count;
    };

    /// An `eye` that keeps both sides.
    static inline const Vec4 everywhere{0};

    /// `eye` is in the mesh's space: a point, or with w = 0 the way toward one that is endlessly far.
    Run add(const GpuMesh::Level& level, Vec4 eye);
    /// Takes out of the run that was added last the triangles that cannot show.
    void thin(Run& run, const Mat4& toClip, Occlusion& occlusion, bool solid);
    /// Hands over what was added, and starts afresh.
    void submit();
    void draw(const Run& run);

    std::size_t trianglesDrawn = 0;
    std::size_t draws = 0;

private:
    std::vector<std::uint32_t> indices_;
    std::size_t used_ = 0;
    gl::Buffer buffer_;
};

} // namespace redoubt
