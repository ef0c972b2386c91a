#include "platform/render/private/occlusion.h"

#include <algorithm>
#include <array>

namespace redoubt {
namespace {

constexpr float cellSize = 4; // Pixels.
/// Larger triangles are few, and are always drawn: through a slit too thin for the cells they are what is seen.
constexpr float largestHidden = 96;
constexpr float largestHiddenBox = 260;
/// What is less than this share behind a surface may lie in a recess of it.
constexpr float recess = 1.04f;
constexpr float nearestDistance = 0.05f;
/// The driver rounds corners to fractions of a pixel.
constexpr float rounding = 0.02f;

/// Whether no pixel's middle lies between two coordinates, which are on the screen.
bool betweenPixels(float low, float high) {
    return int(low + 0.5f - rounding) == int(high + 0.5f + rounding);
}

} // namespace

void Occlusion::begin(glm::ivec2 pixels) {
    halfSize_ = Vec2(pixels) / 2.0f;
    cells_ = glm::ceil(Vec2(pixels) / cellSize);
    nearness_.assign(std::size_t(cells_.x) * cells_.y, 0);
}

void Occlusion::beginWithoutDepth(glm::ivec2 pixels) {
    halfSize_ = Vec2(pixels) / 2.0f;
    nearness_.clear();
}

bool Occlusion::hides(const Bounds& box, const Mat4& viewProjection) const {
    Vec3 low(unlimited), high(-unlimited);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip =
            viewProjection * Vec4(box.min + box.size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2), 1);
        if (clip.w < nearestDistance) return false;
        low = glm::min(low, onScreen(clip));
        high = glm::max(high, onScreen(clip));
    }
    return std::max(high.x - low.x, high.y - low.y) < largestHiddenBox && covers(low, high, high.z);
}

bool Occlusion::offer(Vec4 clipA, Vec4 clipB, Vec4 clipC, bool solid) {
    if (std::min({clipA.w, clipB.w, clipC.w}) < nearestDistance) return std::max({clipA.w, clipB.w, clipC.w}) > 0;

    const Vec3 a = onScreen(clipA), b = onScreen(clipB), c = onScreen(clipC);
    const Vec2 low = glm::max(Vec2(glm::min(glm::min(a, b), c)), 0.0f);
    const Vec2 high = glm::min(Vec2(glm::max(glm::max(a, b), c)), halfSize_ * 2.0f);
    if (low.x > high.x || low.y > high.y || betweenPixels(low.x, high.x) || betweenPixels(low.y, high.y)) return false;

    if (nearness_.empty()) return true;

    const float extent = std::max(high.x - low.x, high.y - low.y);
    if (extent < largestHidden && covers(low, high, std::max({a.z, b.z, c.z}))) return false;
    if (solid && extent > cellSize) fill(a, b, c);
    return true;
}

bool Occlusion::covers(Vec2 low, Vec2 high, float nearness) const {
    // Out to the cells' middles all around, since only they were sampled.
    const glm::ivec2 first = glm::max(glm::ivec2(low / cellSize - 0.5f), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(high / cellSize + 0.5f), cells_ - 1);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (nearness_[y * cells_.x + x] < nearness * recess) return false;
    return true;
}

void Occlusion::fill(Vec3 a, Vec3 b, Vec3 c) {
    // In cells, whose middles lie on whole numbers, and from the bottom up.
    std::array corners{a, b, c};
    for (Vec3& corner : corners) corner = {Vec2(corner) / cellSize - 0.5f, corner.z};
    std::ranges::sort(corners, {}, [](const Vec3& corner) { return corner.y; });
    const auto& [bottom, middle, top] = corners;
    const float area = glm::cross(middle - bottom, top - bottom).z;
    if (std::abs(area) < 1e-3f) return;
    const float slope =
        ((middle.z - bottom.z) * (top.y - bottom.y) - (top.z - bottom.z) * (middle.y - bottom.y)) / area;

    const auto atRow = [](Vec3 from, Vec3 to, float row) {
        return glm::mix(from, to, (row - from.y) / (to.y - from.y));
    };
    const float rows = std::min(top.y, float(cells_.y));
    for (float row = std::max(std::ceil(bottom.y), 0.0f); row < rows; ++row) {
        Vec3 left = atRow(bottom, top, row);
        Vec3 right = row < middle.y ? atRow(bottom, middle, row) : atRow(middle, top, row);
        if (left.x > right.x) std::swap(left, right);
        float* const cells = &nearness_[int(row) * cells_.x];
        const int end = int(std::clamp(right.x + 1, 0.0f, float(cells_.x)));
        for (int x = int(std::clamp(left.x + 1, 0.0f, float(cells_.x))); x < end; ++x)
            cells[x] = std::max(cells[x], left.z + slope * (float(x) - left.x));
    }
}

} // namespace redoubt
