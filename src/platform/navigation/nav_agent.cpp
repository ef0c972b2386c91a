/*
 * Setting a destination only records it. The next `advance`, run by the mover system, plans a path
 * if one is needed, then moves the object along the corners and turns it. `plannedFor_` holds the
 * destination that the corners were made for, and `next_` is the corner being headed for.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/private/movers.h"

namespace redoubt {

namespace {

/// A destination that has shifted less than this keeps its path.
constexpr float replanDistance = 0.5f;

float flatDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

} // namespace

void NavAgent::setDestination(Vec3 destination) {
    destination_ = destination;
    stopped_ = false;
}

void NavAgent::stop() {
    stopped_ = true;
    velocity_ = {};
}

void NavAgent::resetPath() {
    destination_ = plannedFor_ = std::nullopt;
    corners_.clear();
}

void NavAgent::onActivate() {
    perRun<MoverSystem<NavAgent, Phase::agents>>();
}

void NavAgent::onDeactivate() {
    resetPath();
    velocity_ = {};
}

void NavAgent::advance() {
    // Measured from the planned destination, not from the last one set, so small shifts add up
    // until they cause a new plan.
    if (destination_ && (!plannedFor_ || glm::distance(*plannedFor_, *destination_) > replanDistance)) plan();
    const Vec3 start = object().position();
    if (stopped_ || !hasPath() || flatDistance(start, corners_.back()) <= stoppingDistance) {
        velocity_ = {};
        return;
    }

    // It slows while it faces the wrong way, so that it turns before it runs rather than sliding backwards.
    const Vec3 heading = unit((corners_[next_] - start) * Vec3(1, 0, 1));
    const float wanted = speed * lerp(0.25f, 1.0f, glm::dot(object().forward(), heading));
    const float pace = moveTowards(glm::length(velocity_), wanted, acceleration * frameTime());

    Vec3 position = start;
    // One stride may pass several corners: with 0.5 to go and gaps of 0.2 and 1, it takes the
    // first corner and goes 0.3 into the next leg.
    for (float stride = pace * frameTime(); stride > 0 && hasPath();) {
        const float gap = flatDistance(position, corners_[next_]);
        position = gap <= stride ? corners_[next_++] : lerp(position, corners_[next_], stride / gap);
        stride -= gap;
    }
    velocity_ = heading * pace;
    if (groundLayers) {
        position = onGround(position, start.y, groundLayers);
    } else if (const Ref<NavMesh> mesh = findFirst<NavMesh>()) {
        // Only the height comes from the mesh. With nothing near, the height stays as it was too.
        position.y = mesh->nearestPoint(position, mesh->settings.height).value_or(position).y;
    }
    object().setPosition(position);
    turnToward(object(), heading, turnSpeed * frameTime());
}

void NavAgent::plan() {
    const Ref<NavMesh> mesh = findFirst<NavMesh>();
    corners_ = mesh ? mesh->findPath(object().position(), *destination_) : std::vector<Vec3>();
    // The first corner is where it stands.
    next_ = corners_.size() > 1 ? 1 : 0;
    // Left unset after an empty path, so that `advance` plans again each time until one is found.
    plannedFor_ = corners_.empty() ? std::nullopt : destination_;
}

} // namespace redoubt
