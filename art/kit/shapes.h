#pragma once

#include <vector>

#include "kit/mesh.h"

namespace art {

using Outline = std::vector<Vec2>;
using Points = std::vector<Vec3>;

// Solids are centred on the origin unless they are given by their points; round ones stand along y.

/// 12 triangles, or 44 with a bevel.
Mesh box(Vec3 size, Colour colour, float bevel = 0);
/// A box given by two opposite corners.
Mesh boxBetween(Vec3 corner, Vec3 opposite, Colour colour, float bevel = 0);
/// A box whose top has a size (x, z) of its own, and may be shifted (x, z).
Mesh taperedBox(Vec3 size, Vec2 topSize, Colour colour, float bevel = 0, Vec2 topShift = {});
/// A box of the given width and height from one point to another.
Mesh beam(Vec3 from, Vec3 to, Vec2 section, Colour colour, float bevel = 0);

Mesh cylinder(float radius, float height, Colour colour, int sides = 8, float bevel = 0);
Mesh cone(float bottomRadius, float topRadius, float height, Colour colour, int sides = 8);
/// Spins a line of (radius, y) points about y, and closes both ends.
Mesh lathe(const Outline& line, Colour colour, int sides = 8);
/// An open tube with a wall, along y.
Mesh pipe(float outerRadius, float innerRadius, float height, Colour colour, int sides = 8);
/// A ring that lies flat.
Mesh torus(float radius, float thickness, Colour colour, int sides = 12, int sectionSides = 4);
Mesh sphere(float radius, Colour colour, int sides = 8);
Mesh ellipsoid(Vec3 size, Colour colour, int sides = 8);

/// A round bar between two points.
Mesh tube(Vec3 from, Vec3 to, float radius, Colour colour, int sides = 6);
Mesh taperedTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Colour colour, int sides = 6);
/// A round bar through several points. The last radius serves for any further points.
Mesh sweep(const Points& path, const std::vector<float>& radii, Colour colour, int sides = 6);

/// An outline seen from the front (x, y), given depth along z. Outlines may be concave and run either way round.
Mesh extrudeZ(const Outline& outline, float depth, Colour colour, float bevel = 0);
/// An outline seen from the side (z, y), given width along x: gun stocks, hulls.
Mesh extrudeX(const Outline& outline, float width, Colour colour, float bevel = 0);
/// An outline seen from above (x, z), given height along y.
Mesh extrudeY(const Outline& outline, float height, Colour colour, float bevel = 0);

/// A skin over rings that have the same number of points, closed at both ends.
Mesh loft(const std::vector<Points>& rings, Colour colour);
/// Rings for `loft`, in the plane across z, or across y: an ellipse, and a rectangle with cut corners (8 points).
Points ovalZ(Vec3 centre, Vec2 size, int sides = 8);
Points ovalY(Vec3 centre, Vec2 size, int sides = 8);
Points chamferedZ(Vec3 centre, Vec2 size, float chamfer);
Points chamferedY(Vec3 centre, Vec2 size, float chamfer);

/// The convex solid around a few dozen points at most: armour plates, wedges.
Mesh hull(const Points& points, Colour colour);
/// An irregular boulder that about fills `size`.
Mesh rock(Vec3 size, Colour colour, int seed, int points = 14);

/// One convex face, seen from the side on which its points run clockwise.
Mesh polygon(const Points& points, Colour colour);

} // namespace art
