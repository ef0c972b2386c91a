/*
 * Looks up material numbers, measures a renderer in the world and builds the shared cube and
 * square, both out of addFace.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/scene/scene_object.h"

namespace redoubt {
namespace {

void addFace(MeshData& mesh, Vec3 normal, float distance) {
    // Crossing a vertical normal with worldUp would give zero, so such faces take worldRight.
    const Vec3 across = normal.y == 0 ? glm::cross(normal, worldUp) : worldRight;
    const Vec3 down = glm::cross(normal, across);
    const auto first = std::uint32_t(mesh.vertices.size());
    // Each face has four vertices of its own, since a corner shared between faces would need
    // several normals.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        mesh.vertices.push_back({normal * distance + across * (uv.x - 0.5f) + down * (uv.y - 0.5f), packNormal(normal),
                                 packColour(Color(1))});
        mesh.uvs.push_back(uv);
        mesh.bounds.include(mesh.vertices.back().position);
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

} // namespace

float Material::getFloat(std::string_view name) const {
    // An unknown name reads as 0, the same as a number set to 0.
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

Bounds MeshRenderer::bounds() const {
    Bounds local;
    for (const MeshData& mesh : meshes_) local.include(mesh.bounds);
    // An empty box has no corners worth transforming, so it is returned as it is.
    return local.empty() ? local : local.transformed(object().worldMatrix());
}

std::span<const MeshData> cubeMesh() {
    // Built on first use and kept, so the returned span stays valid. Two sides of three axes make
    // 6 faces and 24 vertices.
    static const MeshData cube = [] {
        MeshData mesh;
        for (const Vec3& axis : {worldRight, worldUp, worldForward})
            for (const float side : {-1.0f, 1.0f}) addFace(mesh, axis * side, 0.5f);
        return mesh;
    }();
    return {&cube, 1};
}

std::span<const MeshData> squareMesh() {
    static const MeshData square = [] {
        MeshData mesh{.doubleSided = true};
        addFace(mesh, worldUp, 0);
        return mesh;
    }();
    return {&square, 1};
}

} // namespace redoubt
