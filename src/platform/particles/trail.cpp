/*
 * Records an object's recent path as timed points, adding the newest late in the frame and
 * trimming the oldest.
 */
#include "platform/particles/trail.h"

#include "platform/scene/find.h"
#include "platform/scene/system.h"

namespace redoubt {

class TrailFollower final : public System {
public:
    TrailFollower() : System(Phase::late) {}

    void update() override {
        for (const auto& trail : findAll<Trail>())
            if (trail->isEnabled()) trail->follow();
    }
};

void Trail::clear() {
    points_ = {{object().position(), preciseNow()}};
}

void Trail::onActivate() {
    perRun<TrailFollower>();
    clear();
}

void Trail::follow() {
    if (points_.back().time == preciseNow() && points_.back().position == object().position()) return;
    points_.push_back({object().position(), preciseNow()});

    // The point just added is as new as now, so with `seconds` not negative the loop below stops
    // at it at the latest.
    const double oldest = preciseNow() - seconds;
    while (points_[1].time < oldest) points_.erase(points_.begin());
    // The tail slides along its last stretch instead of jumping from point to point.
    if (Point& tail = points_[0]; tail.time < oldest) {
        // With the tail at 1.0, the next point at 1.2 and the limit at 1.05, the tail moves a
        // quarter of the way.
        const auto share = float((oldest - tail.time) / (points_[1].time - tail.time));
        tail = {lerp(tail.position, points_[1].position, share), oldest};
    }
}

} // namespace redoubt
