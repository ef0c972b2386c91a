#pragma once

#include <functional>
#include <map>
#include <utility>

#include "kit/ray_caster.h"
#include "places/parts/piece.h"
#include "places/parts/terrain.h"

namespace art {

/// A whole level under construction. Pieces are stood on its ground and sorted into square chunks, which the game
/// culls and thins out by distance.
class Place {
public:
    /// Everything further than `reach` from the origin shares the outermost chunks.
    Place(const Mesh& ground, float reach);

    /// Adds landscape that is too large for one chunk, face by face.
    void spread(const Mesh& landscape);
    void block(Surface surface, const Mesh& shape) { solids_.block(surface, shape); }
    /// An unseen wall along a line.
    void fenceOff(const Outline& line);

    float heightAt(Vec2 point) const;
    Vec3 onGround(Vec2 point, float above = 0) const { return {point.x, heightAt(point) + above, point.y}; }
    /// Whether no piece put so far collides within `margin` of the point.
    bool isFree(Vec2 point, float margin) const;

    void put(const Piece& piece, Vec2 point, float yaw = 0);
    /// Adds a piece that is already where it belongs.
    void add(const Piece& piece);
    /// Adds a detail that lies flat on the ground, and so must not darken it as a solid would.
    void overlay(const Mesh& detail);
    /// Stands copies of a piece, which is `span` long in x, end to end along a line and leans them with the ground.
    void line(const Piece& piece, float span, const Outline& through);
    /// Makes `tries` random picks in a rectangle, and puts `make()` at each free one with the chance `density(point)`.
    void scatter(Random& random, Vec2 centre, Vec2 size, int tries, float margin,
                 const std::function<float(Vec2)>& density, const std::function<Piece()>& make);
    /// Paints a strip onto the ground along part of a course: a wheel rut, a road marking.
    void stripe(const Course& course, float from, float to, float aside, float width, Colour colour);

    /// Writes the model `name`, whose parts are named "always", "close" and "distant", and its colliders.
    void save(Oven& oven, const std::string& name);

private:
    Piece& chunkAt(Vec3 point);
    Mesh aboveGround(Mesh mesh) const;

    RayCaster ground_;
    float reach_;
    std::map<std::pair<int, int>, Piece> chunks_;
    std::vector<Mesh> overlays_;
    Piece solids_;
    std::vector<Bounds> footprints_;
};

} // namespace art
