/*
 * Builds the game's box, angle and rotation helpers on glm. Directions pass through `unit`, which
 * turns a vector too short to have a direction into exact zero; the rotation builders test for
 * that zero and fall back to another answer. Degrees become radians only at the calls that need
 * them.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>
#include <glm/gtx/quaternion.hpp>

namespace redoubt {
namespace {

constexpr float noLength = 1e-6f;

// Brings the -180..180 degrees of atan2 into a full turn: -90 becomes 270, while -0.00005 becomes
// 0.
float wrappedDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding just below zero must not read as a full turn.
    if (degrees < -1e-4f) return degrees + 360;
    return std::max(degrees, 0.0f);
}

} // namespace

Color rgb(std::uint32_t hex, float opacity) {
    return {Vec3(hex >> 16 & 0xff, hex >> 8 & 0xff, hex & 0xff) / 255.0f, opacity};
}

// An empty box has its corners at opposite infinities, so the first point becomes both corners,
// and including an empty box changes nothing.
void Bounds::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    // The centre of infinite corners would not be a number.
    if (empty()) return {};
    const Vec3 middle = matrix * Vec4(centre(), 1);
    // Absolute columns give the half size of the upright box around the turned one: (2, 1, 1)
    // turned 90 degrees about z gives (1, 2, 1). The matrix must be affine, as w is dropped.
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 reach = spread * (size() * 0.5f);
    return {middle - reach, middle + reach};
}

float lerp(float from, float to, float factor) {
    return glm::mix(from, to, clamp01(factor));
}
Vec2 lerp(Vec2 from, Vec2 to, float factor) {
    return glm::mix(from, to, clamp01(factor));
}
Vec3 lerp(Vec3 from, Vec3 to, float factor) {
    return glm::mix(from, to, clamp01(factor));
}
Vec4 lerp(Vec4 from, Vec4 to, float factor) {
    return glm::mix(from, to, clamp01(factor));
}

Quat lerp(Quat from, Quat to, float factor) {
    const float share = clamp01(factor);
    // A quaternion and its negative are the same rotation, so flipping one on a negative dot
    // product takes the shorter way round. The blend comes out shorter than 1 and needs
    // normalising.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

Quat slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, clamp01(factor)));
}

float moveTowards(float from, float to, float maxStep) {
    // Landing on `to` prevents overshooting: with a step of 3, 9 towards 10 gives 10, and 0
    // towards -10 gives -3.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + unit(to - from) * maxStep;
}

Vec3 unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > noLength ? vector / length : Vec3(0);
}

float angleDifference(float from, float to) {
    // From 350 to 10 the difference is -340, and the nearest whole turn is -360, which leaves 20.
    return std::remainder(to - from, 360.0f);
}

int roundHalfToEven(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it to an int is undefined.
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

int roundToInt16(double value) {
    return std::clamp<int>(roundHalfToEven(value), INT16_MIN, INT16_MAX);
}

Quat fromAngles(Vec3 degrees) {
    // The rightmost factor acts first. `toAngles` relies on this order.
    return aroundAxis(degrees.y, worldUp) * aroundAxis(degrees.x, worldRight) * aroundAxis(degrees.z, worldForward);
}

Vec3 toAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // The pitch lies in -90..90 before wrapping, so an x of 120 comes back as 60 with y and z each
    // half a turn on.
    const float pitch = wrappedDegrees(std::atan2(-forward.y, level));
    // Straight up or down, turning and rolling are the same motion: call all of it turning.
    if (level < 1e-4f) return {pitch, wrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, wrappedDegrees(std::atan2(forward.x, forward.z)), wrappedDegrees(std::atan2(right.y, up.y))};
}

Quat aroundAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), unit(axis)));
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    forward = unit(forward);
    if (forward == Vec3(0)) return noRotation;
    const Vec3 right = unit(glm::cross(up, forward));
    // This is zero when `up` is zero or parallel to `forward`, which leaves the roll open.
    if (right == Vec3(0)) return rotationBetween(worldForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat rotationBetween(Vec3 from, Vec3 to) {
    from = unit(from);
    to = unit(to);
    if (from == Vec3(0) || to == Vec3(0)) return noRotation;
    return glm::normalize(glm::rotation(from, to));
}

float perlinNoise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}

} // namespace redoubt
