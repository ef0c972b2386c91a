#pragma once

namespace art {

constexpr float pi = 3.14159265f;

struct Vec2 {
    float x = 0, y = 0;
};

/// A point or direction in game space: metres; x right, y up, z forward.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float length(Vec2 v);

constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vec3 operator*(Vec3 a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vec3 operator/(Vec3 a, float k) {
    return a * (1 / k);
}
constexpr Vec3& operator+=(Vec3& a, Vec3 b) {
    return a = a + b;
}
constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float length(Vec3 v);
/// The zero vector stays as it is.
Vec3 normalised(Vec3 v);

constexpr float mix(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr float saturate(float t) {
    return t < 0 ? 0 : t > 1 ? 1 : t;
}
/// Rises smoothly from 0 to 1 as `value` goes from `from` to `to`, which may come in either order.
constexpr float smoothStep(float from, float to, float value) {
    const float t = saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

float sinDegrees(float angle);
float cosDegrees(float angle);

/// A turn about the origin, as a unit quaternion.
struct Rotation {
    Vec3 axis;
    float w = 1;

    /// Degrees about z, then x, then y. Positive x tilts the nose down; positive y turns right.
    static Rotation fromAngles(Vec3 angles);
    /// Turns +z to `direction`, without roll.
    static Rotation facing(Vec3 direction);

    Rotation inverse() const { return {-axis, w}; }
    Rotation operator*(Rotation first) const;
    Vec3 operator*(Vec3 v) const;
};

} // namespace art
