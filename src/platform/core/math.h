#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is in metres, with x right, y up and z forward. Angles are degrees, applied about z, then x, then y:
// positive x tilts the nose down and positive y turns right.
namespace redoubt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green and blue in sRGB, and opacity; each 0..1.
using Color = glm::vec4;

inline const Vec3 worldRight{1, 0, 0};
inline const Vec3 worldUp{0, 1, 0};
inline const Vec3 worldForward{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};
constexpr float unlimited = std::numeric_limits<float>::infinity();

/// The colour written as 0xRRGGBB.
Color rgb(std::uint32_t hex, float opacity = 1);

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of length 1.

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes; empty until it includes a point.
struct Bounds {
    Vec3 min{unlimited};
    Vec3 max{-unlimited};

    bool empty() const { return min.x > max.x; }
    Vec3 centre() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void include(Vec3 point);
    void include(const Bounds& other);
    Bounds transformed(const Mat4& matrix) const;
};

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;
constexpr LayerMask allLayers = ~0u;

template <class... Layers>
constexpr LayerMask maskOf(Layers... layers) {
    return ((1u << layers) | ...);
}

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

// Interpolation factors are clamped to 0..1.
float lerp(float from, float to, float factor);
Vec2 lerp(Vec2 from, Vec2 to, float factor);
Vec3 lerp(Vec3 from, Vec3 to, float factor);
Vec4 lerp(Vec4 from, Vec4 to, float factor);
Quat lerp(Quat from, Quat to, float factor);
Quat slerp(Quat from, Quat to, float factor);

float moveTowards(float from, float to, float maxStep);
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);

/// The vector at length 1, or zero when it has no direction.
Vec3 unit(Vec3 vector);
/// The shorter turn from one angle to another, in -180..180.
float angleDifference(float from, float to);
/// The nearest whole number, a half going to the even one; it stops at the limits of an int.
int roundHalfToEven(double value);
/// The same, stopping at the limits of 16 bits.
int roundToInt16(double value);

Quat fromAngles(Vec3 degrees);
/// Each angle in 0..360.
Vec3 toAngles(Quat rotation);
Quat aroundAxis(float degrees, Vec3 axis);
/// The rotation that faces `forward`; none when that is zero.
Quat lookRotation(Vec3 forward, Vec3 up = worldUp);
/// The shortest rotation that takes one direction to another.
Quat rotationBetween(Vec3 from, Vec3 to);

/// Smooth noise in about 0..1.
float perlinNoise(float x, float y);

} // namespace redoubt
