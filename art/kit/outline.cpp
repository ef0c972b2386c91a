/*
 * Works on flat outlines, as lists of points in which the last joins up with the first. The sign
 * of signedArea tells which way an outline runs, and inset and triangulate multiply by it, so they
 * accept either direction. convexBoundary takes loose points in any order.
 */
#include "kit/outline.h"

#include <algorithm>
#include <numeric>

namespace art {

float signedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    // Adds up a fan of triangles from the first point. Those that lie outside a concave outline
    // come out negative and cancel the excess. A unit square gives 1 + 1, halved to 1.
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<Vec2> inset(const std::vector<Vec2>& outline, float distance) {
    const float side = signedArea(outline) > 0 ? 1 : -1;
    // A quarter turn to the left points inwards if the outline runs from +x towards +y, and `side`
    // corrects the other case. The lower limit on the length lets a repeated point give a zero
    // vector and not a division by zero.
    const auto inward = [&](Vec2 edge) { return Vec2{-edge.y, edge.x} * (side / std::max(length(edge), 1e-9f)); };
    const std::size_t count = outline.size();
    std::vector<Vec2> result;
    for (std::size_t i = 0; i < count; ++i) {
        // The two unit normals are summed and scaled so that both edges move by the full distance.
        // At the corner (0, 0) of a unit square they are (1, 0) and (0, 1), so 0.1 leads to (0.1,
        // 0.1).
        const Vec2 before = inward(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = inward(outline[(i + 1) % count] - outline[i]);
        // The limit keeps a sharp corner from shooting off.
        result.push_back(outline[i] + (before + after) * (distance / std::max(1 + dot(before, after), 0.3f)));
    }
    return result;
}

std::vector<std::array<int, 3>> triangulate(const std::vector<Vec2>& outline) {
    const float side = signedArea(outline) > 0 ? 1 : -1;
    const auto turn = [&](int a, int b, int c) {
        return side * cross(outline[b] - outline[a], outline[c] - outline[a]);
    };
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);

    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear is a corner that bends outwards and has no other remaining point inside it or on its
    // edges.
    const auto isEar = [&](std::array<int, 3> corner) {
        const auto [a, b, c] = corner;
        if (turn(a, b, c) <= 0) return false;
        for (int p : left)
            if (p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0)
                return false;
        return true;
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // If no ear is found the search stops at the last corner, which is cut off regardless.
        // Each round thus removes one point, and n points give n - 2 triangles.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

std::vector<int> convexBoundary(const std::vector<Vec2>& points) {
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int i) { return std::pair(points[i].x, points[i].y); });

    std::vector<int> boundary;
    // The first pass follows the lower side from left to right, and the second returns along the
    // upper side with the order reversed.
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = boundary.size();
        for (int next : order) {
            while (boundary.size() >= start + 2) {
                const Vec2 from = points[boundary[boundary.size() - 2]];
                // Keeps only left turns, so points in the middle of a straight edge are dropped.
                if (cross(points[boundary.back()] - from, points[next] - from) > 0) break;
                boundary.pop_back();
            }
            boundary.push_back(next);
        }
        // The last point of each half is also the first of the other, so it is left to that one.
        boundary.pop_back();
        std::ranges::reverse(order);
    }
    return boundary;
}

} // namespace art
