/*
 * Carries out the operations on meshes, mostly by copying the mesh and changing each face or
 * corner of the copy. Larger operations are put together from smaller ones, such as a turn about a
 * pivot from two moves and a turn. The order of a face's corners decides which side is seen, so a
 * reflection also has to reverse it.
 */
#include "kit/mesh.h"

#include <algorithm>
#include <cmath>

#include "kit/random.h"

namespace art {
namespace {

/// The same value in -1..1 for all points within a millimetre or so.
float noiseAt(Vec3 point, int seed) {
    // Cells are about a millimetre wide. The shift puts round coordinates such as 0 well inside a
    // cell, so that tiny rounding errors do not carry equal points into different ones.
    const auto cell = [](float metres) { return static_cast<int>(std::floor(metres * 997 + 0.37f)); };
    // Each seed reads the same noise from a place further along x.
    return latticeNoise(cell(point.x) + seed * 7919, cell(point.y), cell(point.z));
}

template <class Change>
Mesh withFaces(Mesh mesh, Change change) {
    for (Face& face : mesh.faces) change(face);
    return mesh;
}

} // namespace

Vec3 Face::normal() const {
    const Vec3 first = corners[0].position;
    Vec3 area;
    // Each cross product is as long as twice the area of its triangle, so large triangles outweigh
    // slivers, and corners in a straight line add nothing.
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += cross(corners[i - 1].position - first, corners[i].position - first);
    return normalised(area);
}

Vec3 Face::centre() const {
    Vec3 sum;
    for (const Corner& corner : corners) sum += corner.position;
    return sum / corners.size();
}

void Bounds::include(Vec3 point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y), std::min(low.z, point.z)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y), std::max(high.z, point.z)};
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // Inserting a list into itself would read from memory that the insertion may move, so a copy
    // is added instead.
    if (&other == this) return *this += Mesh(other);
    faces.insert(faces.end(), other.faces.begin(), other.faces.end());
    return *this;
}

Mesh operator+(Mesh a, const Mesh& b) {
    a += b;
    return a;
}

Bounds Mesh::bounds() const {
    Bounds result;
    for (const Face& face : faces)
        for (const Corner& corner : face.corners) result.include(corner.position);
    return result;
}

Mesh Mesh::at(Vec3 offset) const {
    return withCorners([&](Corner& corner) { corner.position += offset; });
}

Mesh Mesh::grounded() const {
    // An empty mesh has a `low` of 1e9, which does no harm as there are no corners to move.
    return at(0, -bounds().low.y, 0);
}

Mesh Mesh::turned(Rotation rotation) const {
    return withCorners([&](Corner& corner) { corner.position = rotation * corner.position; });
}

Mesh Mesh::turnedAbout(Vec3 pivot, Vec3 angles) const {
    return at(-pivot).turned(Rotation::fromAngles(angles)).at(pivot);
}

Mesh Mesh::scaled(float x, float y, float z) const {
    const Mesh result = withCorners([&](Corner& corner) { corner.position = corner.position * Vec3{x, y, z}; });
    // One or three negative factors reflect, and the faces must then be reversed to keep their
    // outer side. Two amount to a half turn and need nothing.
    return x * y * z < 0 ? result.insideOut() : result;
}

Mesh Mesh::mirrored() const {
    return *this + flipped();
}

Mesh Mesh::repeated(int count, Vec3 step) const {
    Mesh result;
    for (int i = 0; i < count; ++i) result += at(step * i);
    return result;
}

Mesh Mesh::around(int count) const {
    Mesh result;
    // Divides by the count and not by one less, so that the last copy does not land on the first:
    // four stand at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) result += turned(0, 360.f * i / count, 0);
    return result;
}

Mesh Mesh::insideOut() const {
    // The first corner keeps its place: a b c d becomes a d c b.
    return withFaces(*this, [](Face& face) { std::reverse(face.corners.begin() + 1, face.corners.end()); });
}

Mesh Mesh::twoSided() const {
    return *this + insideOut();
}

Mesh Mesh::roughened(float reach, int seed) const {
    return withCorners([&](Corner& corner) {
        const Vec3 p = corner.position;
        // Three seeds for each one given, so that the axes differ and seeds do not overlap: 0 uses
        // 0 to 2, and 1 uses 3 to 5.
        corner.position += Vec3{noiseAt(p, seed * 3), noiseAt(p, seed * 3 + 1), noiseAt(p, seed * 3 + 2)} * reach;
    });
}

Mesh Mesh::painted(Colour colour) const {
    return tinted(colour, 1);
}

Mesh Mesh::tinted(Colour colour, float amount) const {
    return withCorners([&](Corner& corner) {
        // Each corner keeps its own opacity, so paint does not undo translucent().
        colour.a = corner.colour.a;
        corner.colour = mix(corner.colour, colour, amount);
    });
}

Mesh Mesh::mottled(float amount, int seed) const {
    return withFaces(*this, [&](Face& face) {
        const float shade = 1 + amount * noiseAt(face.centre(), seed);
        for (Corner& corner : face.corners) corner.colour = corner.colour.shade(shade);
    });
}

Mesh Mesh::glowing() const {
    return withFaces(*this, [](Face& face) { face.material.unlit = true; });
}

Mesh Mesh::translucent(float opacity) const {
    // Opacities multiply, so 0.5 applied twice leaves 0.25. The material has to be marked too, or
    // the alpha would be ignored when drawn.
    return withFaces(withCorners([&](Corner& corner) { corner.colour.a *= opacity; }),
                     [](Face& face) { face.material.transparent = true; });
}

Mesh Mesh::textured(const std::string& picture) const {
    return withFaces(*this, [&](Face& face) { face.material.picture = picture; });
}

} // namespace art
