#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace redoubt {

/// A soft ribbon along the way that its object has lately come: a tracer, or the streak of an arrow.
class Trail final : public Component {
public:
    struct Point {
        Vec3 position;
        double time;
    };

    float seconds = 0.1f; ///< How far back it reaches.
    float width = 0.05f;
    Color color{1};
    Color endColor{1, 1, 1, 0};
    float glow = 1; ///< 0 covers what is behind; 1 only adds light.

    /// Starts afresh from where the object is now.
    void clear();
    /// Oldest first.
    const std::vector<Point>& points() const { return points_; }

private:
    friend class TrailFollower;

    void onActivate() override;
    void follow();

    std::vector<Point> points_;
};

} // namespace redoubt
