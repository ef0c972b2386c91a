/*
 * Supplies the vector and quaternion operations that need square roots or trigonometry. facing()
 * goes through fromAngles(), which composes three turns with the quaternion product.
 */
#include "kit/vector.h"

#include <cmath>

namespace art {

float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
float length(Vec3 v) {
    return std::sqrt(dot(v, v));
}

Vec3 normalised(Vec3 v) {
    const float size = length(v);
    return size > 0 ? v / size : v;
}

float sinDegrees(float angle) {
    return std::sin(angle * pi / 180);
}
float cosDegrees(float angle) {
    return std::cos(angle * pi / 180);
}

Rotation Rotation::fromAngles(Vec3 angles) {
    const auto about = [](Vec3 axis, float angle) {
        // A quaternion holds half the angle, as applying it turns a vector twice over.
        return Rotation{axis * sinDegrees(angle / 2), cosDegrees(angle / 2)};
    };
    return about({0, 1, 0}, angles.y) * about({1, 0, 0}, angles.x) * about({0, 0, 1}, angles.z);
}

Rotation Rotation::facing(Vec3 direction) {
    // Negated because positive pitch tilts the nose down: straight up gives -90 degrees. There the
    // yaw is atan2(0, 0), which is 0.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return fromAngles(Vec3{pitch, std::atan2(direction.x, direction.z), 0} * (180 / pi));
}

// The right operand is applied first.
Rotation Rotation::operator*(Rotation first) const {
    return {first.axis * w + axis * first.w + cross(axis, first.axis), w * first.w - dot(axis, first.axis)};
}

Vec3 Rotation::operator*(Vec3 v) const {
    // Holds for unit quaternions only; another length would distort the vector.
    return v + cross(axis, cross(axis, v) + v * w) * 2;
}

} // namespace art
