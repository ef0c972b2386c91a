/*
 * Keeps each mesh's vertices in graphics memory but its triangles on the processor, so that those
 * that face away or are hidden can be dropped before they are drawn. GpuMesh picks or makes a
 * level for a tolerance, and the index lists of all levels pass through a TriangleStream. A pass
 * calls add, perhaps thin straight after it, then submit once, then draw for its runs. A run
 * points at its level, so the mesh must outlive it.
 */
#include "platform/render/private/gpu_mesh.h"

#include <algorithm>
#include <cstring>

#include "platform/render/private/occlusion.h"

namespace redoubt {

GpuMesh::Level::Level(const Geometry& geometry) : indices(geometry.indices) {
    glBindVertexArray(layout);
    gl::fill<SurfaceVertex>(GL_ARRAY_BUFFER, vertices, geometry.vertices, GL_STATIC_DRAW);
    // These locations are fixed in the surface shaders too; position, colour and uv also serve the
    // sprites.
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(SurfaceVertex), offsetof(SurfaceVertex, position));
    gl::setAttribute(1, 4, GL_BYTE, sizeof(SurfaceVertex), offsetof(SurfaceVertex, normal));
    gl::setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(SurfaceVertex), offsetof(SurfaceVertex, colour));
    gl::setAttribute(3, 2, GL_FLOAT, sizeof(SurfaceVertex), offsetof(SurfaceVertex, uv));

    for (const SurfaceVertex& vertex : geometry.vertices) positions.push_back(vertex.position);
    planes.reserve(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return geometry.vertices[indices[i + which]].position; };
        const Vec3 outward = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Left unnormalised, since add looks only at the sign. Corners (0,0,0), (1,0,0), (0,1,0)
        // give (0,0,1,0): an eye at z = 2 yields 2 and sees the front, one at z = -2 yields -2.
        planes.emplace_back(outward, -glm::dot(outward, corner(0)));
    }
}

GpuMesh::GpuMesh(Geometry geometry) : geometry_(std::move(geometry)) {
    for (const SurfaceVertex& vertex : geometry_.vertices) bounds_.include(vertex.position);
}

const GpuMesh::Level& GpuMesh::level(float tolerance) {
    // The last grain not above the tolerance: 0.1 gives index 2, whose grain is 0.06. Without the
    // clamp a negative tolerance would give -1.
    const auto index = std::ranges::upper_bound(grains, std::max(0.0f, tolerance)) - grains.begin() - 1;
    auto& level = levels_[index];
    if (level) return *level;

    if (index > 0) {
        const Geometry coarse = simplified(geometry_, grains[index]);
        constexpr float worthKeeping = 0.9f;
        if (float(coarse.indices.size()) < float(geometry_.indices.size()) * worthKeeping)
            return *(level = std::make_shared<Level>(coarse));
    }
    if (!levels_[0]) levels_[0] = std::make_shared<Level>(geometry_);
    // A slot whose simplification saved too little shares the full level, so it is not simplified
    // again.
    return *(level = levels_[0]);
}

TriangleStream::Run TriangleStream::add(const GpuMesh::Level& level, Vec4 eye) {
    // Room for the whole level, since dropped triangles are written too. Resizing may move the
    // storage, so pointers are taken afterwards and runs hold offsets.
    if (indices_.size() < used_ + level.indices.size()) indices_.resize((used_ + level.indices.size()) * 2);

    std::uint32_t* const first = indices_.data() + used_;
    std::uint32_t* next = first;
    const std::uint32_t* corners = level.indices.data();
    for (const Vec4& plane : level.planes) {
        // Always written and only sometimes kept: a branch here would be guessed wrong half the time.
        std::memcpy(next, corners, 3 * sizeof *corners);
        next += 3 * (glm::dot(plane, eye) >= 0);
        corners += 3;
    }
    const Run run{&level, used_, std::size_t(next - first)};
    used_ += run.count;
    return run;
}

void TriangleStream::thin(Run& run, const Mat4& toClip, Occlusion& occlusion, bool solid) {
    const auto project = [&](std::uint32_t vertex) {
        const Vec3& position = run.level->positions[vertex];
        return toClip[0] * position.x + toClip[1] * position.y + toClip[2] * position.z + toClip[3];
    };
    // Kept triangles are packed down over dropped ones, and writing never overtakes reading. A run
    // added later would be lost, which is why only the last may be thinned.
    used_ = run.first;
    for (std::size_t i = run.first; i < run.first + run.count; i += 3) {
        const std::uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        if (!occlusion.offer(project(a), project(b), project(c), solid)) continue;
        for (const std::uint32_t corner : {a, b, c}) indices_[used_++] = corner;
    }
    run.count = used_ - run.first;
}

void TriangleStream::submit() {
    // The index buffer binding belongs to the bound vertex array; with 0 bound, no level's layout
    // is changed.
    glBindVertexArray(0);
    gl::fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, buffer_, {indices_.data(), used_}, GL_STREAM_DRAW);
    used_ = 0;
}

void TriangleStream::draw(const Run& run) {
    if (run.count == 0) return;
    glBindVertexArray(run.level->layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_);
    glDrawElements(GL_TRIANGLES, GLsizei(run.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run.first * sizeof(std::uint32_t)));
    trianglesDrawn += run.count / 3;
    ++draws;
}

} // namespace redoubt
