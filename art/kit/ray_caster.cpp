/*
 * Answers nearest-hit queries by pruning triangles with a tree of bounding boxes. The constructor
 * cuts faces into triangles, and split() reorders these in place while it appends nodes depth
 * first. cast() then walks the node array from front to back without a stack, jumping past
 * subtrees whose box the ray misses.
 */
#include "kit/ray_caster.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr int leafSize = 4;

// Intersects the ray's spans between the three pairs of box planes. Starting at 0 accepts an
// origin inside the box; ending at reach rejects a box that spans 2 to 4 along the ray when reach
// is 1.
bool crosses(const Bounds& bounds, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 a = (bounds.low - origin) * inverseDirection, b = (bounds.high - origin) * inverseDirection;
    const float enter = std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::max(std::min(a.z, b.z), 0.f));
    const float leave = std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::min(std::max(a.z, b.z), reach));
    return enter <= leave;
}

} // namespace

RayCaster::RayCaster(const std::vector<const Face*>& faces) {
    for (const Face* face : faces) {
        const Vec3 first = face->corners[0].position;
        // Fans out from the first corner, so four corners give two triangles; this suits convex
        // faces. Positions are copied, so the faces needn't outlive the constructor.
        for (std::size_t i = 2; i < face->corners.size(); ++i)
            triangles_.push_back({first, face->corners[i - 1].position - first, face->corners[i].position - first});
    }
    if (!triangles_.empty()) split(0, static_cast<int>(triangles_.size()));
}

void RayCaster::split(int first, int count) {
    const auto begin = triangles_.begin() + first, end = begin + count;
    Bounds bounds, centres;
    for (auto triangle = begin; triangle != end; ++triangle) {
        for (Vec3 edge : {Vec3{}, triangle->edgeA, triangle->edgeB}) bounds.include(triangle->corner + edge);
        centres.include(triangle->centre());
    }
    const std::size_t index = nodes_.size();
    // A count of 0 marks an inner node. It goes in before its children, so that the first child
    // sits at index + 1.
    nodes_.push_back({bounds, first, count <= leafSize ? count : 0});
    if (count > leafSize) {
        const Vec3 size = centres.size();
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        // Halving by count leaves neither side empty even when the centres coincide, so the
        // recursion ends.
        std::ranges::nth_element(begin, begin + count / 2, end, {},
                                 [&](const Triangle& t) { return t.centre()[axis]; });
        split(first, count / 2);
        split(first + count / 2, count - count / 2);
    }
    // Looked up by index, as the recursive calls may have reallocated nodes_. Ten triangles split
    // into 5 and 5, then 2 and 3 each, making seven nodes; the root's first child gets skip 4.
    nodes_[index].skip = static_cast<int>(nodes_.size());
}

std::optional<RayCaster::Hit> RayCaster::Triangle::meet(Vec3 origin, Vec3 direction) const {
    const Vec3 across = cross(direction, edgeB), offset = origin - corner;
    const float determinant = dot(edgeA, across);
    if (std::abs(determinant) < 1e-12f) return {};
    const float u = dot(offset, across) / determinant;
    if (u < 0 || u > 1) return {};
    const Vec3 lift = cross(offset, edgeA);
    const float v = dot(direction, lift) / determinant, distance = dot(edgeB, lift) / determinant;
    if (v < 0 || u + v > 1 || distance <= 0) return {};
    // The determinant is negative when the ray runs along cross(edgeA, edgeB) rather than against
    // it.
    return Hit{distance, determinant < 0};
}

std::optional<RayCaster::Hit> RayCaster::cast(Vec3 origin, Vec3 direction, float reach) const {
    const Vec3 inverse{1 / direction.x, 1 / direction.y, 1 / direction.z};
    std::optional<Hit> nearest;
    for (std::size_t index = 0; index < nodes_.size();) {
        const Node& node = nodes_[index];
        if (!crosses(node.bounds, origin, inverse, reach)) {
            index = node.skip;
            continue;
        }
        for (int i = node.first; i < node.first + node.count; ++i) {
            const auto hit = triangles_[i].meet(origin, direction);
            if (!hit || hit->distance >= reach) continue;
            nearest = hit;
            // Shrinking reach lets later boxes beyond this hit be skipped.
            reach = hit->distance;
        }
        ++index;
    }
    return nearest;
}

} // namespace art
