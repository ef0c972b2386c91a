#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/assets/model_asset.h"

namespace redoubt {

using SurfaceVertex = MeshData::Vertex;

/// Triangles as the renderer keeps them. The cross product of a triangle's edges points out of its front.
struct Geometry {
    std::vector<SurfaceVertex> vertices;
    std::vector<Vec2> uvs; ///< One for each vertex, or none.
    std::vector<std::uint32_t> indices;
};

/// Triangles whose vertices are kept elsewhere, perhaps among many others.
struct GeometryView {
    std::span<const SurfaceVertex> vertices;
    std::span<const Vec2> uvs; ///< One for each vertex, or none.
    std::span<const std::uint32_t> indices;
};

/// The same shape without the detail that is smaller than `grain`: bevels close up and crumbs vanish, while
/// things that are only thin, such as wires, stay.
Geometry simplified(GeometryView shape, float grain);

/// Cuts geometry into compact pieces of at most `triangles` each, which can be culled one by one. Returns the
/// indices of each.
std::vector<std::vector<std::uint32_t>> partitioned(GeometryView geometry, std::size_t triangles);

} // namespace redoubt
