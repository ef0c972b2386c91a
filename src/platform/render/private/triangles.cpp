#include "platform/render/private/triangles.h"

#include <cstring>

#include "platform/render/private/occlusion.h"

namespace redoubt {

TriangleList::Run TriangleList::add(GpuMesh::Level& level, Vec4 eye) {
    const auto& planes = level.planes();
    if (triangles_.size() < used_ + planes.size()) triangles_.resize((used_ + planes.size()) * 2);

    Triangle* const first = triangles_.data() + used_;
    Triangle* next = first;
    const std::uint32_t* corners = level.geometry.indices.data();
    for (const Vec4& plane : planes) {
        // Always written and only sometimes kept: a branch here would be guessed wrong half the time.
        std::memcpy(next, corners, sizeof(Triangle));
        next += glm::dot(plane, eye) >= 0;
        corners += 3;
    }
    const Run run{&level, used_, std::size_t(next - first)};
    used_ += run.count;
    return run;
}

void TriangleList::thin(Run& run, const Mat4& toClip, Occlusion& occlusion, bool solid) {
    const SurfaceVertex* const vertices = run.level->geometry.vertices.data();
    const auto project = [&](std::uint32_t vertex) {
        const Vec3& position = vertices[vertex].position;
        return toClip[0] * position.x + toClip[1] * position.y + toClip[2] * position.z + toClip[3];
    };
    used_ = run.first;
    for (const Triangle triangle : of(run))
        if (occlusion.offer(project(triangle[0]), project(triangle[1]), project(triangle[2]), solid))
            triangles_[used_++] = triangle;
    run.count = used_ - run.first;
}

void TriangleStream::submit(const TriangleList& list) {
    glBindVertexArray(0);
    gl::fill(GL_ELEMENT_ARRAY_BUFFER, buffer_, list.all(), GL_STREAM_DRAW);
}

void TriangleStream::draw(const TriangleList::Run& run) {
    run.level->bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer_);
    glDrawElements(GL_TRIANGLES, GLsizei(run.count * 3), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run.first * sizeof(TriangleList::Triangle)));
    trianglesDrawn += run.count;
    ++draws;
}

} // namespace redoubt
