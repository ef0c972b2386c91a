#include "platform/navigation/path_mover.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

#include "platform/navigation/private/movers.h"

namespace redoubt {

WaypointPath::WaypointPath(const std::vector<Vec3>& points, const std::string& message) {
    for (const Vec3& point : points) waypoints.push_back({point, message});
}

void PathMover::startMove() {
    paused_ = false;
    if (begun_ == path || !path || path->waypoints.empty()) return;
    begun_ = path;
    next_ = 0;
    toSlope_ = {};
    beginLeg(object().position());
}

void PathMover::stop() {
    begun_ = nullptr;
}

bool PathMover::isMoving() const {
    return isActive() && begun_ && !paused_ && next_ < begun_->count();
}

void PathMover::onActivate() {
    perRun<MoverSystem<PathMover, Phase::paths>>();
}

void PathMover::advance() {
    // A curve is measured in short pieces, which keeps the speed even along it.
    constexpr float piece = 0.02f;
    float stride = speed * frameTime();
    // A looping path of no length must not hold the frame for ever.
    for (int arrivals = 0; isMoving() && stride > 0 && arrivals <= begun_->count();) {
        const float reach = begun_->curved ? std::min(piece, 1 - share_) : 1 - share_;
        const Vec3 chord = pointOnLeg(share_ + reach) - pointOnLeg(share_);
        const float length = glm::length(chord), travelled = std::min(length, stride);
        share_ += length > stride ? reach * stride / length : reach;
        stride -= travelled;

        object().setPosition(onGround(pointOnLeg(share_), object().position().y, groundLayers));
        if (facing != Facing::unchanged) {
            const Vec3 heading = facing == Facing::upright ? chord * Vec3(1, 0, 1) : chord;
            turnToward(object(), heading, turnSpeed * travelled / speed);
        }
        if (share_ >= 1 - 1e-6f) {
            ++arrivals;
            arrive();
        }
    }
}

void PathMover::beginLeg(Vec3 from) {
    const auto& waypoints = begun_->waypoints;
    const int count = begun_->count();
    const Vec3 after = waypoints[begun_->loops ? (next_ + 1) % count : std::min(next_ + 1, count - 1)].position;
    from_ = from;
    to_ = waypoints[next_].position;
    share_ = 0;
    // Slopes as long as the leg keep a short leg from looping beside a long one.
    const float length = glm::distance(from_, to_);
    fromSlope_ = toSlope_ == Vec3() ? to_ - from_ : unit(toSlope_) * length;
    toSlope_ = unit(unit(to_ - from_) + unit(after - to_)) * length;
}

// The receiver of the message may pause, stop or redirect the mover, so it is sent last.
void PathMover::arrive() {
    const std::string message = begun_->waypoints[next_].message;
    const int number = ++next_;
    if (begun_->loops) next_ %= begun_->count();
    if (next_ < begun_->count()) beginLeg(to_);
    if (!message.empty()) object().send(message, number);
}

Vec3 PathMover::pointOnLeg(float share) const {
    return begun_->curved ? glm::hermite(from_, fromSlope_, to_, toSlope_, share) : lerp(from_, to_, share);
}

} // namespace redoubt
