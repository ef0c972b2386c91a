#pragma once

#include <optional>

#include "platform/render/private/detail_levels.h"
#include "platform/render/private/gl_objects.h"

namespace redoubt {

class Occlusion;

/// Triangles chosen from meshes, on any thread. Those that face away are dropped here, at a hundredth of what a
/// software driver would spend on their vertices before it found out the same.
class TriangleList {
public:
    using Triangle = std::array<std::uint32_t, 3>;
    /// Neighbours in the list.
    struct Run {
        std::size_t first;
        std::size_t count;
    };
    /// What takes out the triangles that cannot show.
    struct Sieve {
        Occlusion& occlusion;
        Mat4 toClip; ///< From the mesh's space.
        bool solid;
    };

    /// An `eye` that keeps both sides.
    static inline const Vec4 everywhere{0};

    /// `eye` is in the mesh's space: a point, or with w = 0 the way toward one that is endlessly far.
    Run add(DetailLevels::Level& level, Vec4 eye, const std::optional<Sieve>& sieve);
    void clear();

    std::span<Triangle> of(Run run) { return std::span(triangles).subspan(run.first, run.count); }

    std::vector<Triangle> triangles;
    /// Only those that the triangles use. The driver keeps no copy of whole meshes, which would double their memory.
    std::vector<SurfaceVertex> vertices;
    /// One for each of `vertices`, or none while no triangle has a picture to place.
    std::vector<Vec2> uvs;
    /// Whether a level keeps the planes of its triangles once they are found. The fixed shadows want the finest
    /// level of the whole place, which the eye sees only close by: kept for them, planes would take mebibytes.
    bool keepsPlanes = true;

private:
    std::span<const Triangle> facing(DetailLevels::Level& level, Vec4 eye);

    std::vector<Triangle> facing_;
    std::vector<Vec4> planes_;          ///< Those of a level that keeps none.
    std::vector<std::uint32_t> copies_; ///< Where each vertex of the mesh being added lies in `vertices`.
    std::vector<std::uint32_t> copied_; ///< Those that have such a place.
};

/// Hands lists of triangles to the driver, and counts what is drawn from them.
class TriangleStream {
public:
    TriangleStream();

    void submit(const TriangleList& list);
    /// A run of the list that was submitted last.
    void draw(TriangleList::Run run);

    std::size_t trianglesDrawn = 0;
    std::size_t draws = 0;

private:
    gl::VertexArray layout_;
    gl::Buffer vertices_;
    gl::Buffer uvs_;
    gl::Buffer indices_;
    std::size_t vertexRoom_ = 0; ///< Bytes.
    std::size_t indexRoom_ = 0;
    std::size_t uvRoom_ = 0;
};

} // namespace redoubt
