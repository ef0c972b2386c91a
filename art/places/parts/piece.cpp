/*
 * Implements the Piece operations and the small mesh helpers that scenery is put together from.
 * Moves, turns and sums treat the three drawn meshes and the colliders alike, so what is seen and
 * what is hit stay together. The save functions write the drawn model and the colliders as two
 * separate models.
 */
#include "places/parts/piece.h"

namespace art {
namespace {

// Applies one change to each mesh of a piece. A mesh added to Piece has to be added here and in
// `operator+=` too, or it would be lost on the way.
template <class Change>
Piece withMeshes(const Piece& piece, Change change) {
    Piece result{change(piece.always), change(piece.close), change(piece.distant)};
    for (std::size_t i = 0; i < piece.solids.size(); ++i) result.solids[i] = change(piece.solids[i]);
    return result;
}

} // namespace

// The enum value is the index, so Surface and `surfaceNames` must keep the same order.
void Piece::block(Surface surface, const Mesh& shape) {
    solids[static_cast<int>(surface)] += shape;
}

void Piece::build(Surface surface, const Mesh& shape) {
    always += shape;
    block(surface, shape);
}

// The box follows the axes, so add the shape before turning the piece. A bar 4 by 0.2 that is
// already at 45 degrees would collide as a square of nearly 3 by 3.
void Piece::detail(Surface surface, const Mesh& shape, Colour fromAfar) {
    const Bounds bounds = shape.bounds();
    const Mesh outline = boxBetween(bounds.low, bounds.high, fromAfar);
    close += shape;
    distant += graded(outline, 0.8f, 0.95f);
    block(surface, outline);
}

Piece& Piece::operator+=(const Piece& other) {
    always += other.always;
    close += other.close;
    distant += other.distant;
    for (std::size_t i = 0; i < solids.size(); ++i) solids[i] += other.solids[i];
    return *this;
}

Piece operator+(Piece a, const Piece& b) {
    a += b;
    return a;
}

Piece Piece::at(float x, float y, float z) const {
    return withMeshes(*this, [&](const Mesh& mesh) { return mesh.at(x, y, z); });
}

Piece Piece::turned(float yaw) const {
    return withMeshes(*this, [&](const Mesh& mesh) { return mesh.turned(0, yaw, 0); });
}

Piece Piece::scaled(float k) const {
    return withMeshes(*this, [&](const Mesh& mesh) { return mesh.scaled(k); });
}

Piece trimming(Mesh mesh) {
    return {.close = std::move(mesh)};
}

void saveSolids(Oven& oven, const std::string& name, const Piece& piece) {
    Model model{.shading = {.occlusion = 0}, .isDrawn = false};
    for (std::size_t i = 0; i < piece.solids.size(); ++i)
        if (!piece.solids[i].faces.empty()) model.part(surfaceNames[i], {}, piece.solids[i]);
    save(oven, "solids/" + name, model);
}

void savePiece(Oven& oven, const std::string& name, const Piece& piece) {
    // Only the near view is written here; `distant` is not part of this model.
    save(oven, name, piece.fromNearby(), {.onGround = true});
    saveSolids(oven, name, piece);
}

Mesh slab(float width, float height, float depth, Colour colour, float bevel) {
    return box({width, height, depth}, colour, bevel).at(0, height / 2, 0);
}

Mesh column(float radius, float height, Colour colour, int sides) {
    return cylinder(radius, height, colour, sides).at(0, height / 2, 0);
}

Mesh strut(Vec3 from, Vec3 to, float thickness, Colour colour) {
    const Vec3 along = normalised(to - from);
    return without(without(beam(from, to, {thickness, thickness}, colour), along), -along);
}

Mesh facing(Vec2 low, Vec2 high, float z, Colour colour) {
    return polygon({{low.x, low.y, z}, {high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}}, colour);
}

Mesh lying(Vec2 low, Vec2 high, float y, Colour colour) {
    return polygon({{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}}, colour);
}

Vec3 alongCable(Vec3 from, Vec3 to, float sag, float t) {
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the greatest drop.
    // At t = 0.25 the line hangs by three quarters of it.
    return mix(from, to, t) - Vec3{0, 4 * sag * t * (1 - t), 0};
}

Mesh cable(Vec3 from, Vec3 to, float sag, float radius) {
    constexpr int spans = 6;
    Points path;
    for (int i = 0; i <= spans; ++i) path.push_back(alongCable(from, to, sag, static_cast<float>(i) / spans));
    return sweep(path, {radius}, palette::soot, 3);
}

Mesh without(Mesh mesh, Vec3 direction) {
    // The limit of 0.98 takes faces within about 11 degrees of `direction`, which must have unit
    // length.
    std::erase_if(mesh.faces, [&](const Face& face) { return dot(face.normal(), direction) > 0.98f; });
    return mesh;
}

Mesh graded(const Mesh& mesh, float low, float high) {
    // Heights are measured against this mesh's own bounds, so grade a part before joining it to
    // others. The mesh must have some height, as that is the divisor.
    const Bounds bounds = mesh.bounds();
    return mesh.withCorners([&](Corner& corner) {
        corner.colour = corner.colour.shade(mix(low, high, (corner.position.y - bounds.low.y) / bounds.size().y));
    });
}

} // namespace art
