#pragma once

#include <array>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "platform/core/math.h"

namespace redoubt {

struct SurfaceVertex {
    Vec3 position;
    glm::i8vec4 normal;
    glm::u8vec4 colour;
    Vec2 uv;
};

/// Triangles as the renderer keeps them. The cross product of a triangle's edges points out of its front.
struct Geometry {
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
};

inline glm::i8vec4 packNormal(Vec3 normal) {
    return {glm::round(normal * 127.0f), 0};
}
inline glm::u8vec4 packColour(Vec4 colour) {
    return glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// The same shape without the detail that is smaller than `grain`: bevels close up and crumbs vanish, while
/// things that are only thin, such as wires, stay.
Geometry simplified(const Geometry& geometry, float grain);

/// Cuts geometry into compact pieces of at most `triangles` each, which can be culled one by one.
std::vector<Geometry> partitioned(const Geometry& geometry, std::size_t triangles);

} // namespace redoubt
