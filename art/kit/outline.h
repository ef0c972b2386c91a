#pragma once

#include <array>
#include <vector>

#include "kit/vector.h"

namespace art {

/// Positive when the outline runs from +x towards +y.
float signedArea(const std::vector<Vec2>& outline);
/// The outline with every edge moved inwards.
std::vector<Vec2> inset(const std::vector<Vec2>& outline, float distance);
/// Triangles that fill an outline, which may be concave. They run the same way round as it does.
std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& outline);
/// The indices of the points on the convex boundary, from +x towards +y.
std::vector<int> convexBoundary(const std::vector<Vec2>& points);

} // namespace art
