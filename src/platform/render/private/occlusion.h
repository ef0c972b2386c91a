#pragma once

#include <vector>

#include "platform/core/math.h"

namespace redoubt {

/// Finds what cannot show in a view, for drivers to which every triangle is dear. It keeps a coarse picture of
/// depth, which fills as it is offered triangles, nearest first.
class Occlusion {
public:
    void begin(glm::ivec2 pixels);
    /// Nothing will hide anything: only what misses every pixel is found.
    void beginWithoutDepth(glm::ivec2 pixels);

    bool hides(const Bounds& box, const Mat4& viewProjection) const;

    /// Whether a triangle, given in clip space, may colour a pixel. If it does and is `solid`, it hides what
    /// comes later.
    bool offer(Vec4 a, Vec4 b, Vec4 c, bool solid);

private:
    /// Pixels across, and 1 / distance, which is linear over the screen.
    Vec3 onScreen(Vec4 clip) const { return Vec3((Vec2(clip) + clip.w) * halfSize_, 1) / clip.w; }
    bool covers(Vec2 low, Vec2 high, float nearness) const;
    void fill(Vec3 a, Vec3 b, Vec3 c);

    Vec2 halfSize_;
    glm::ivec2 cells_;
    std::vector<float> nearness_;
};

} // namespace redoubt
