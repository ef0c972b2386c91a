#pragma once

#include <functional>
#include <vector>

#include "kit/kit.h"

namespace art {

// Points on a map are Vec2{x, z}.

/// A smooth line on the map through the given points: a road or a river.
class Course {
public:
    explicit Course(Outline through);

    float distanceTo(Vec2 point) const;
    float total() const { return distances_.back(); }
    /// The point so many metres along the line, and so many to its right.
    Vec2 at(float along, float aside = 0) const;
    float yawAt(float along) const;

private:
    Outline points_;
    std::vector<float> distances_;
};

/// Metres outside a rectangle; negative within it.
float outsideRectangle(Vec2 point, Vec2 centre, Vec2 size);
/// The yaw that faces along a direction on the map.
float yawOf(Vec2 direction);

/// Irregular triangles over a height field. They are `cell` wide within `core` of the origin, and grow beyond it
/// until they pass `reach`.
Mesh terrainMesh(float core, float cell, float reach, const std::function<float(Vec2)>& height);

/// Cuts the faces along the line where `distance` is zero, and recolours what lies on its negative side.
void inlay(Mesh& terrain, const std::function<float(Vec2)>& distance, const std::function<Colour(Vec2, Colour)>& paint);

/// Bedded sandstone that rises from a closed outline. With `hollow` it faces inwards, as the wall of a canyon;
/// otherwise it is a free-standing butte.
Mesh cliffs(const Outline& foot, float height, bool hollow, int seed);

} // namespace art
