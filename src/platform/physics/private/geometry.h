#pragma once

#include <btBulletCollisionCommon.h>
#include <optional>
#include <vector>

#include "platform/core/math.h"

/// Exact tests against one box, sphere, capsule or triangle mesh.
namespace redoubt::geometry {

struct Impact {
    float distance = 0;
    Vec3 normal;
    bool startedInside = false;
};

/// Where two shapes are nearest. The point lies on the obstacle, and the normal points away from it.
struct Touch {
    Vec3 point;
    Vec3 normal;
    float depth = 0; ///< Negative while they are apart.
};

/// `direction` has unit length.
std::optional<Impact> castRay(Vec3 origin, Vec3 direction, float length, const btCollisionObject& obstacle);
std::optional<Impact> castSphere(Vec3 origin, float radius, Vec3 direction, float length,
                                 const btCollisionObject& obstacle);

/// Appends the places where `shape` comes within `reach` of the obstacle: one a triangle, or one in all.
void findTouches(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& obstacle, float reach,
                 std::vector<Touch>& touches);
bool overlaps(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& obstacle);

/// Appends the corners of the obstacle's triangles near a box, three at a time. A round shape counts as its box.
void appendTriangles(const btCollisionObject& obstacle, Vec3 low, Vec3 high, std::vector<Vec3>& corners);

} // namespace redoubt::geometry
