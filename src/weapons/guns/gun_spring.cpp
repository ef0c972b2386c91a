/*
 * Turns the view's change of yaw and pitch since the last frame into a lagging offset. One damped
 * spring for each axis takes the change as a push against its velocity, and both positions, scaled
 * by rotateamount, are added to the weapon's starting angles.
 */
#include "weapons/guns/gun_spring.h"

#include <algorithm>

namespace redoubt {
namespace {

constexpr float stiffness = 1.1f, damping = 0.8f, furthest = 0.3f;

} // namespace

void gunSpring::onFrame() {
    const float yaw = swing(yaw_, yrotator->localAngles().y);
    const float pitch = swing(pitch_, xrotator->localAngles().x);
    object().setLocalAngles(startRotation + Vec3(pitch, yaw, 0) * rotateamount);
}

float gunSpring::swing(Axis& axis, float angle) const {
    // The exchange stores the new angle while handing back the old, so a second call for the same
    // axis in one frame would see no turn.
    const float turned = angleDifference(angle, std::exchange(axis.lastAngle, angle));
    axis.velocity = (axis.velocity - turned - stiffness * axis.position) * damping;
    axis.position = std::clamp(axis.position + speed * frameTime() * axis.velocity, -furthest, furthest);
    // Both must be small: a weapon passing through the middle at speed has to keep swinging.
    if (std::abs(axis.velocity) < VelocityThreshold && std::abs(axis.position) < PositionThreshold)
        axis.velocity = axis.position = 0;
    return axis.position;
}

} // namespace redoubt
