/*
 * Chooses the triangles of a mesh level that face an eye and pass an optional occlusion test, and
 * gathers them with the vertices they use into one list for many meshes. A list is filled by
 * repeated calls of `add`, handed over whole by `submit`, and then drawn run by run. The runs are
 * positions in that list, so they mean nothing after `clear` or once another list is submitted.
 */
#include "platform/render/private/triangles.h"

#include <algorithm>
#include <cstring>

#include "platform/render/private/occlusion.h"

namespace redoubt {

std::span<const TriangleList::Triangle> TriangleList::facing(DetailLevels::Level& level, Vec4 eye) {
    // Planes that a level already has are used even if this list would not have kept them. The
    // result lies in `facing_` and lasts until the next call.
    const bool keep = keepsPlanes || level.hasPlanes();
    if (!keep) level.writePlanes(planes_);
    const auto& planes = keep ? level.planes() : planes_;
    facing_.resize(std::max(facing_.size(), planes.size()));
    Triangle* next = facing_.data();
    const std::uint32_t* corners = level.geometry().indices.data();
    for (const Vec4& plane : planes) {
        // Always written and only sometimes kept: a branch here would be guessed wrong half the time.
        std::memcpy(next, corners, sizeof(Triangle));
        // Steps on by one or by nothing. If the second of three triangles faces away, the third is
        // written over it and two remain.
        next += glm::dot(plane, eye) >= 0;
        corners += 3;
    }
    return {facing_.data(), next};
}

TriangleList::Run TriangleList::add(DetailLevels::Level& level, Vec4 eye, const std::optional<Sieve>& sieve) {
    constexpr std::uint32_t uncopied = ~0u;
    const auto source = level.geometry().vertices;
    const auto sourceUvs = level.geometry().uvs;
    // Between calls every entry is `uncopied`, so only newly added room needs filling.
    copies_.resize(std::max(copies_.size(), source.size()), uncopied);
    const auto copyOf = [&](std::uint32_t vertex) {
        if (copies_[vertex] == uncopied) {
            copies_[vertex] = std::uint32_t(vertices.size());
            vertices.push_back(source[vertex]);
            if (!sourceUvs.empty()) {
                // Also fills in zeros for earlier vertices that came without a place in a picture,
                // to keep both lists in step.
                uvs.resize(vertices.size());
                uvs.back() = sourceUvs[vertex];
            }
            copied_.push_back(vertex);
        }
        return copies_[vertex];
    };
    // Called only when there is a sieve, as the test below stops short without one.
    const auto project = [&](std::uint32_t vertex) {
        const Vec3& position = source[vertex].position;
        const Mat4& toClip = sieve->toClip;
        return toClip[0] * position.x + toClip[1] * position.y + toClip[2] * position.z + toClip[3];
    };

    const std::size_t first = triangles.size();
    // Vertices are copied only after a triangle has passed, so rejected ones leave none behind.
    for (const auto& [a, b, c] : facing(level, eye))
        if (!sieve || sieve->occlusion.offer(project(a), project(b), project(c), sieve->solid))
            triangles.push_back({copyOf(a), copyOf(b), copyOf(c)});
    // Resets just the entries that were used, which is cheaper than wiping the whole table for
    // each mesh.
    for (const std::uint32_t vertex : copied_) copies_[vertex] = uncopied;
    copied_.clear();
    if (!uvs.empty()) uvs.resize(vertices.size());
    return {first, triangles.size() - first};
}

void TriangleList::clear() {
    triangles.clear();
    vertices.clear();
    uvs.clear();
}

TriangleStream::TriangleStream() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    gl::setAttribute(0, 3, GL_FLOAT, sizeof(SurfaceVertex), offsetof(SurfaceVertex, position));
    gl::setAttribute(1, 4, GL_BYTE, sizeof(SurfaceVertex), offsetof(SurfaceVertex, normal));
    gl::setAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(SurfaceVertex), offsetof(SurfaceVertex, colour));
    // An attribute takes its data from the buffer bound when it is set, so this must come between
    // the third and the last.
    glBindBuffer(GL_ARRAY_BUFFER, uvs_);
    gl::setAttribute(3, 2, GL_FLOAT, sizeof(Vec2), 0);
}

void TriangleStream::submit(const TriangleList& list) {
    // The index buffer's binding belongs to the vertex array, so the layout has to be bound before
    // the indices are refilled.
    glBindVertexArray(layout_);
    gl::refill<SurfaceVertex>(GL_ARRAY_BUFFER, vertices_, vertexRoom_, list.vertices);
    // Shaders without a picture never read the place in one.
    if (list.uvs.empty()) {
        glDisableVertexAttribArray(3);
    } else {
        glEnableVertexAttribArray(3);
        gl::refill<Vec2>(GL_ARRAY_BUFFER, uvs_, uvRoom_, list.uvs);
    }
    gl::refill<TriangleList::Triangle>(GL_ELEMENT_ARRAY_BUFFER, indices_, indexRoom_, list.triangles);
}

void TriangleStream::draw(TriangleList::Run run) {
    // The offset is in bytes: a run that starts at triangle 10 begins at byte 120.
    glDrawElements(GL_TRIANGLES, GLsizei(run.count * 3), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run.first * sizeof(TriangleList::Triangle)));
    trianglesDrawn += run.count;
    ++draws;
}

} // namespace redoubt
