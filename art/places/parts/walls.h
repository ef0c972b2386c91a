#pragma once

#include <functional>
#include <vector>

#include "places/parts/piece.h"

namespace art {

constexpr float storeyHeight = 3.2f;

enum class Opening { none, window, door };

/// How a building's walls are finished.
struct Finish {
    Colour wall;
    /// Of the lowest metre.
    Colour foot;
    /// Of doors and shutters.
    Colour paint;
};

/// A wall in the plane z = 0 that faces +z, divided into bays about 3 m wide with sunken windows and doors.
/// `openingAt(bay, storey)` chooses what each bay has.
Piece facade(float width, int storeys, const Finish& finish, Random& random,
             const std::function<Opening(int, int)>& openingAt);
/// Four facades about the origin, with a door in front, and their collider. It has no roof.
Piece shell(Vec2 size, int storeys, const Finish& finish, Random& random);
int bayCount(float width);
float bayCentre(float width, int bay);

/// The points of a round arch from its right foot to its left.
Outline arch(float width, float height, int segments = 6);
/// A wall along x with an arched way through it.
Mesh archway(Vec3 size, float openingWidth, float openingHeight, Colour colour);
/// Bricks or stones that stand a little proud of a wall in the plane z = 0, scattered about the origin.
Mesh stonework(Random& random, Vec2 spread, Vec2 stoneSize, int count, Colour colour);
/// Leaves that climb a wall in the plane z = 0 from the origin.
Mesh ivy(Vec2 size, int seed);
/// A striped cloth that slopes down towards +z from the x axis, with a scalloped hem.
Mesh awning(float width, float depth, Colour colour, Colour stripe);

} // namespace art
