/*
 * Sorts triangles by the square cells of the ground plane that they touch, so that a height query
 * looks through one cell instead of the whole mesh. The map is filled by the constructor and
 * doesn't change afterwards.
 */
#include "content/places/height_map.h"

#include <algorithm>
#include <cmath>

namespace redoubt {
namespace {

constexpr float cellSize = 32;

int cellOf(float metres) {
    // Rounds down, not towards zero: -1 m falls in cell -1 and 1 m in cell 0. A plain cast would
    // put both in cell 0.
    return static_cast<int>(std::floor(metres / cellSize));
}

/// Twice the area, seen from above, of the triangle that an edge makes with a point.
float areaWith(Vec3 from, Vec3 to, Vec2 point) {
    return (to.z - from.z) * (point.x - from.x) - (to.x - from.x) * (point.y - from.z);
}

} // namespace

HeightMap::HeightMap(std::span<const MeshData> meshes) {
    for (const MeshData& mesh : meshes) {
        const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position; };
        // Takes three indices at a time. Adding to `i`, rather than subtracting from the unsigned
        // size, keeps an empty list from wrapping round.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) add({corner(i), corner(i + 1), corner(i + 2)});
    }
}

void HeightMap::add(const Triangle& triangle) {
    Bounds bounds;
    for (Vec3 corner : triangle) bounds.include(corner);
    // Enters the triangle in each cell its bounding box touches: one from x = 30 to x = 70 goes
    // into columns 0, 1 and 2.
    for (int x = cellOf(bounds.min.x); x <= cellOf(bounds.max.x); ++x)
        for (int z = cellOf(bounds.min.z); z <= cellOf(bounds.max.z); ++z) cells_[{x, z}].push_back(triangle);
}

std::optional<float> HeightMap::heightAt(Vec2 point) const {
    // Lets a point on an edge belong to both triangles in spite of rounding.
    constexpr float slack = 1e-4f;
    const auto cell = cells_.find({cellOf(point.x), cellOf(point.y)});
    if (cell == cells_.end()) return {};

    std::optional<float> highest;
    for (const auto& [a, b, c] : cell->second) {
        const Vec3 areas{areaWith(b, c, point), areaWith(c, a, point), areaWith(a, b, point)};
        const float whole = areas.x + areas.y + areas.z;
        // Skips triangles that face down or stand upright, whose area from above is negative or
        // nothing, which also rules out a division by zero. The rest must have the point on the
        // inner side of all three edges.
        if (whole < slack || std::min({areas.x, areas.y, areas.z}) < -slack * whole) continue;
        // Each corner weighs as much as the area opposite it. Heights 0, 0 and 3 with areas 1, 1
        // and 2 give 6 / 4 = 1.5.
        const float height = glm::dot(areas, Vec3{a.y, b.y, c.y}) / whole;
        highest = std::max(highest.value_or(height), height);
    }
    return highest;
}

} // namespace redoubt
