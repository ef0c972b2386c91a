#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/assets/model_asset.h"

namespace redoubt {

using SurfaceVertex = MeshData::Vertex;

/// Triangles as the renderer keeps them. The cross product of a triangle's edges points out of its front.
struct Geometry {
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// The same shape without the detail that is smaller than `grain`: bevels close up and crumbs vanish, while
/// things that are only thin, such as wires, stay.
Geometry simplified(const Geometry& geometry, float grain);

/// Cuts geometry into compact pieces of at most `triangles` each, which can be culled one by one.
std::vector<Geometry> partitioned(const Geometry& geometry, std::size_t triangles);

} // namespace redoubt
