#pragma once

#include "platform/render/private/gpu_mesh.h"

namespace redoubt {

class Occlusion;

/// Triangles chosen from meshes, on any thread. Those that face away are dropped here, at a hundredth of what a
/// software driver would spend on their vertices before it found out the same.
class TriangleList {
public:
    using Triangle = std::array<std::uint32_t, 3>;
    /// Neighbours in the list that come from one mesh.
    struct Run {
        GpuMesh::Level* level;
        std::size_t first;
        std::size_t count;
    };

    /// An `eye` that keeps both sides.
    static inline const Vec4 everywhere{0};

    /// `eye` is in the mesh's space: a point, or with w = 0 the way toward one that is endlessly far.
    Run add(GpuMesh::Level& level, Vec4 eye);
    /// Takes out of the run that was added last the triangles that cannot show.
    void thin(Run& run, const Mat4& toClip, Occlusion& occlusion, bool solid);
    void clear() { used_ = 0; }

    std::span<Triangle> of(const Run& run) { return {triangles_.data() + run.first, run.count}; }
    std::span<const Triangle> all() const { return {triangles_.data(), used_}; }

private:
    std::vector<Triangle> triangles_;
    std::size_t used_ = 0;
};

/// Hands lists of triangles to the driver, and counts what is drawn from them.
class TriangleStream {
public:
    void submit(const TriangleList& list);
    /// A run of the list that was submitted last.
    void draw(const TriangleList::Run& run);

    std::size_t trianglesDrawn = 0;
    std::size_t draws = 0;

private:
    gl::Buffer buffer_;
};

} // namespace redoubt
