#pragma once

#include <array>
#include <string>

#include "kit/kit.h"

namespace art {

/// What a collider is made of. `ground` is what things are stood on; a `barrier` stops the player alone.
enum class Surface { ground, concrete, wood, metal, water, barrier };
constexpr std::array surfaceNames{"ground", "concrete", "wood", "metal", "water", "barrier"};

/// A bit of scenery: how it looks from near and far, and the simple shapes that it collides as.
/// It stands on y = 0 with its front towards +z.
struct Piece {
    Mesh always;
    /// Drawn only from nearby.
    Mesh close;
    /// Stands in for `close` from further away.
    Mesh distant;
    std::array<Mesh, surfaceNames.size()> solids;

    /// Adds a collider.
    void block(Surface surface, const Mesh& shape);
    /// Adds a shape that is both drawn and collided with.
    void build(Surface surface, const Mesh& shape);
    /// Adds a detailed shape, which collides as its bounding box and looks like that box from afar.
    void detail(Surface surface, const Mesh& shape, Colour fromAfar);

    Piece& operator+=(const Piece& other);
    [[nodiscard]] Piece at(float x, float y, float z) const;
    [[nodiscard]] Piece turned(float yaw) const;
    [[nodiscard]] Piece scaled(float k) const;
    Mesh fromNearby() const { return always + close; }
};

Piece operator+(Piece a, const Piece& b);
/// A piece that is only seen from nearby and stops nothing.
Piece trimming(Mesh mesh);

/// Writes the piece's colliders as the model "solids/<name>", with a part for each surface.
void saveSolids(Oven& oven, const std::string& name, const Piece& piece);
/// Writes a piece that stages can place: its model and its colliders.
void savePiece(Oven& oven, const std::string& name, const Piece& piece);

// Shorthand for scenery, which mostly stands on something.

/// A box that stands on y = 0.
Mesh slab(float width, float height, float depth, Colour colour, float bevel = 0);
/// A cylinder that stands on y = 0.
Mesh column(float radius, float height, Colour colour, int sides = 8);
/// A square bar between two points, without ends.
Mesh strut(Vec3 from, Vec3 to, float thickness, Colour colour);
/// An upright rectangle that faces +z.
Mesh facing(Vec2 low, Vec2 high, float z, Colour colour);
/// A level rectangle (x, z) that faces up.
Mesh lying(Vec2 low, Vec2 high, float y, Colour colour);
/// A line that sags between two points.
Mesh cable(Vec3 from, Vec3 to, float sag, float radius = 0.02f);
Vec3 alongCable(Vec3 from, Vec3 to, float sag, float t);
/// The mesh without the faces that look this way, which something else hides.
Mesh without(Mesh mesh, Vec3 direction);
/// Shaded from `low` times its colour at its foot to `high` at its top.
Mesh graded(const Mesh& mesh, float low, float high);

} // namespace art
