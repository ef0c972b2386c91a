#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/system.h"

namespace redoubt {

/// A line of places in the world for a `PathMover` to follow.
class WaypointPath final : public Component {
public:
    struct Waypoint {
        Vec3 position;
        /// Sent to the mover's object on arrival, with the waypoint's number counted from 1. Empty for none.
        std::string message;
    };

    std::vector<Waypoint> waypoints;
    /// After the last waypoint comes the first again.
    bool loops = false;
    /// Curves through the waypoints rather than turning at them, for what drives or flies.
    bool curved = false;

    WaypointPath() = default;
    /// Every waypoint carries the same message.
    explicit WaypointPath(const std::vector<Vec3>& points, const std::string& message = {});

    int count() const { return static_cast<int>(waypoints.size()); }
};

/// Moves its object at an even speed from where it stands to the first waypoint of a path, and on along it.
class PathMover final : public Component {
public:
    enum class Facing { unchanged, upright, alongPath };

    Ref<WaypointPath> path;
    float speed = 2;
    Facing facing = Facing::upright;
    float turnSpeed = 540; ///< Degrees a second.
    /// The layers of the ground to keep the object on between waypoints; none for what flies.
    LayerMask groundLayers = 0;

    /// Sets out, and ends a pause. On a path that it has begun already it only goes on, or stays at the end.
    void startMove();
    /// Forgets how far it has come.
    void stop();
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isMoving() const;
    bool isPaused() const { return paused_; }

private:
    template <class, Phase>
    friend class MoverSystem;

    void onActivate() override;
    void advance();
    void beginLeg(Vec3 from);
    void arrive();
    Vec3 pointOnLeg(float share) const;

    Ref<WaypointPath> begun_;
    int next_ = 0;
    bool paused_ = false;
    /// The leg being travelled: its ends, the curve's slopes at them, and the share done.
    Vec3 from_, to_, fromSlope_, toSlope_;
    float share_ = 0;
};

} // namespace redoubt
