/*
 * Builds meshes by stacking rings of points and joining neighbours with quads. Most solids end in
 * loft(), which skins the rings, caps both ends and turns the result outwards; pipes and tori
 * close on themselves and go through spunLoop() without caps. addFace() drops degenerate points
 * and faces, so builders may collapse a ring to a point or double its points on purpose. hull()
 * works apart from this, by testing planes through triples of points.
 */
#include "kit/shapes.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "kit/outline.h"
#include "kit/random.h"

namespace art {
namespace {

constexpr float samePoint = 1e-6f;

/// Drops repeated points, and the whole face if it has no area.
void addFace(Mesh& mesh, const Points& points, Colour colour) {
    Face face;
    // Compares each point with the next, wrapping at the end, so a run of repeats leaves one
    // point. A quad whose upper two points meet at a cone's tip becomes a triangle.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (length(points[i] - points[(i + 1) % points.size()]) > samePoint)
            face.corners.push_back({points[i], colour});
    if (face.corners.size() >= 3 && face.normal() != Vec3{}) mesh.faces.push_back(std::move(face));
}

/// The points as seen in a plane, such that a face with this normal has a positive area.
Outline flatten(const Points& points, Vec3 normal) {
    // The inverse brings the normal to +z, so the dropped z is about 0 for points of the plane.
    // Points keep their order, and indices into the result also fit the input.
    const Rotation toPlane = Rotation::facing(normal).inverse();
    Outline flat;
    for (Vec3 point : points) {
        const Vec3 turned = toPlane * (point - points[0]);
        flat.push_back({turned.x, turned.y});
    }
    return flat;
}

// Adds the ring as one face if it is convex, else as triangles. Building it in a scratch mesh
// first removes repeated points, so that the indices from triangulate() match `points`.
void addCap(Mesh& mesh, const Points& ring, Colour colour) {
    Mesh whole;
    addFace(whole, ring, colour);
    if (whole.faces.empty()) return;
    Points points;
    for (const Corner& corner : whole.faces[0].corners) points.push_back(corner.position);
    const Outline flat = flatten(points, whole.faces[0].normal());
    // A boundary that uses as many points as the outline has means that none lies in a dent.
    if (convexBoundary(flat).size() == flat.size()) {
        mesh += whole;
        return;
    }
    for (const auto& [a, b, c] : triangulate(flat)) addFace(mesh, {points[a], points[b], points[c]}, colour);
}

// Joins point i of a ring to point i of the next, so rings must start at matching places and run
// the same way round. Leaves both ends open.
Mesh skin(const std::vector<Points>& rings, Colour colour) {
    Mesh mesh;
    for (std::size_t r = 1; r < rings.size(); ++r) {
        const Points &low = rings[r - 1], &high = rings[r];
        if (low.size() != high.size())
            throw std::invalid_argument("the rings of a loft differ in their number of points");
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            addFace(mesh, {low[i], low[next], high[next], high[i]}, colour);
        }
    }
    return mesh;
}

/// Turns a closed surface right side out.
Mesh facingOutwards(Mesh mesh) {
    const Vec3 centre = mesh.bounds().centre();
    // Sums signed tetrahedra from the centre to a fan of each face, which gives six times the
    // volume; just the sign matters. It means something only for a closed surface, so callers must
    // cap or loop theirs first.
    float volume = 0;
    for (const Face& face : mesh.faces) {
        const auto corner = [&](std::size_t i) { return face.corners[i].position - centre; };
        for (std::size_t i = 2; i < face.corners.size(); ++i) volume += dot(corner(0), cross(corner(i - 1), corner(i)));
    }
    return volume < 0 ? mesh.insideOut() : mesh;
}

/// Starts half a side round, so that a shape with four or eight sides has flats along the axes.
Outline oval(Vec2 size, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 360 * (i + 0.5f) / sides;
        outline.push_back({sinDegrees(angle) * size.x / 2, cosDegrees(angle) * size.y / 2});
    }
    return outline;
}

/// Its points correspond to those of an oval with eight sides.
Outline chamfered(Vec2 size, float chamfer) {
    // The cut is limited to half the shorter side. A cut of 0 still gives eight points, in
    // coinciding pairs, so the ring can be lofted to one with real cuts. Size {2, 1} with cut 0.1
    // starts at {0.9, 0.5}, {1, 0.4}.
    const float x = size.x / 2, y = size.y / 2, c = std::min({chamfer, x, y});
    return {{x - c, y}, {x, y - c}, {x, c - y}, {x - c, -y}, {c - x, -y}, {-x, c - y}, {-x, y - c}, {c - x, y}};
}

Points acrossZ(const Outline& outline, Vec3 centre) {
    Points ring;
    for (Vec2 point : outline) ring.push_back(centre + Vec3{point.x, point.y, 0});
    return ring;
}

Points acrossY(const Outline& outline, Vec3 centre) {
    Points ring;
    for (Vec2 point : outline) ring.push_back(centre + Vec3{point.x, 0, point.y});
    return ring;
}

std::vector<Points> spun(const Outline& line, int sides) {
    std::vector<Points> rings;
    // A line point holds a radius, while ovalY takes full widths, hence the doubling. Radius 0
    // gives a ring of coinciding points, which addFace() later reduces.
    for (Vec2 point : line) rings.push_back(ovalY({0, point.y, 0}, {point.x * 2, point.x * 2}, sides));
    return rings;
}

Mesh spunLoop(Outline section, Colour colour, int sides) {
    // Repeating the first point joins the last ring to the first, so the surface is closed without
    // caps.
    section.push_back(section.front());
    return facingOutwards(skin(spun(section, sides), colour));
}

} // namespace

Points ovalZ(Vec3 centre, Vec2 size, int sides) {
    return acrossZ(oval(size, sides), centre);
}
Points ovalY(Vec3 centre, Vec2 size, int sides) {
    return acrossY(oval(size, sides), centre);
}
Points chamferedZ(Vec3 centre, Vec2 size, float chamfer) {
    return acrossZ(chamfered(size, chamfer), centre);
}
Points chamferedY(Vec3 centre, Vec2 size, float chamfer) {
    return acrossY(chamfered(size, chamfer), centre);
}

Mesh loft(const std::vector<Points>& rings, Colour colour) {
    if (rings.size() < 2) throw std::invalid_argument("a loft needs at least two rings");
    Mesh mesh = skin(rings, colour);
    // Reversed, so that this cap faces away from the other one and its winding agrees with the
    // skin. The final call then flips the whole mesh if needed, so callers may list rings from
    // either end.
    addCap(mesh, Points(rings.front().rbegin(), rings.front().rend()), colour);
    addCap(mesh, rings.back(), colour);
    return facingOutwards(std::move(mesh));
}

Mesh box(Vec3 size, Colour colour, float bevel) {
    return taperedBox(size, {size.x, size.z}, colour, bevel);
}

Mesh boxBetween(Vec3 corner, Vec3 opposite, Colour colour, float bevel) {
    Bounds bounds;
    // Bounds sorts the coordinates, so any two opposite corners will do, in either order.
    bounds.include(corner);
    bounds.include(opposite);
    return box(bounds.size(), colour, bevel).at(bounds.centre());
}

Mesh taperedBox(Vec3 size, Vec2 topSize, Colour colour, float bevel, Vec2 topShift) {
    // Staying under half of the smallest dimension keeps opposite bevels apart: on a box 0.1
    // thick, 0.2 becomes 0.049. A zero dimension makes the bevel 0, which also avoids the division
    // by size.y below.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z, topSize.x, topSize.y}) * 0.49f);
    // t runs from 0 at the bottom to 1 at the top, and size and shift follow it.
    const auto ring = [&](float t, float shrink, float chamfer) {
        return chamferedY({topShift.x * t, size.y * (t - 0.5f), topShift.y * t},
                          {mix(size.x, topSize.x, t) - shrink, mix(size.z, topSize.y, t) - shrink}, chamfer);
    };
    if (bevel <= 0) return loft({ring(0, 0, 0), ring(1, 0, 0)}, colour);
    const float edge = bevel / size.y;
    // The end rings are shrunk but uncut, so their points pair up and the bevel has triangles at
    // its corners. That makes 4 triangles in the caps, 24 in the bevels and 16 in the sides, 44 in
    // all.
    return loft({ring(0, 2 * bevel, 0), ring(edge, 0, bevel), ring(1 - edge, 0, bevel), ring(1, 2 * bevel, 0)}, colour);
}

Mesh beam(Vec3 from, Vec3 to, Vec2 section, Colour colour, float bevel) {
    // The box is built lengthways along z, since facing() turns +z to the given direction. The
    // turn must precede the move, being about the origin.
    return box({section.x, section.y, length(to - from)}, colour, bevel)
        .turned(Rotation::facing(to - from))
        .at((from + to) / 2);
}

Mesh cylinder(float radius, float height, Colour colour, int sides, float bevel) {
    if (bevel <= 0) return cone(radius, radius, height, colour, sides);
    const float y = height / 2;
    // The bevel must stay within the radius and half the height, or this line folds back on
    // itself.
    return lathe({{radius - bevel, -y}, {radius, bevel - y}, {radius, y - bevel}, {radius - bevel, y}}, colour, sides);
}

Mesh cone(float bottomRadius, float topRadius, float height, Colour colour, int sides) {
    return lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, colour, sides);
}

// A line may start or end at radius 0: the cap there has no area and is dropped.
Mesh lathe(const Outline& line, Colour colour, int sides) {
    return loft(spun(line, sides), colour);
}

Mesh pipe(float outerRadius, float innerRadius, float height, Colour colour, int sides) {
    const float y = height / 2;
    return spunLoop({{outerRadius, -y}, {outerRadius, y}, {innerRadius, y}, {innerRadius, -y}}, colour, sides);
}

Mesh torus(float radius, float thickness, Colour colour, int sides, int sectionSides) {
    Outline section = oval({thickness, thickness}, sectionSides);
    // Moves the section out from the axis, so radius reaches to the middle of the bar, not its
    // outer edge.
    for (Vec2& point : section) point.x += radius;
    return spunLoop(section, colour, sides);
}

Mesh sphere(float radius, Colour colour, int sides) {
    // Eight sides give 5 bands of 36 degrees, hence four rings between the poles. The poles are
    // added apart, with a radius of exactly 0.
    const int bands = std::max(3, sides * 2 / 3);
    Outline line{{0, -radius}};
    for (int i = 1; i < bands; ++i)
        line.push_back(Vec2{sinDegrees(180.f * i / bands), -cosDegrees(180.f * i / bands)} * radius);
    line.push_back({0, radius});
    return lathe(line, colour, sides);
}

Mesh ellipsoid(Vec3 size, Colour colour, int sides) {
    // Radius 0.5 makes the sphere 1 across, so the scale factors are the final sizes.
    return sphere(0.5f, colour, sides).scaled(size.x, size.y, size.z);
}

Mesh tube(Vec3 from, Vec3 to, float radius, Colour colour, int sides) {
    return sweep({from, to}, {radius}, colour, sides);
}

Mesh taperedTube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Colour colour, int sides) {
    return sweep({from, to}, {fromRadius, toRadius}, colour, sides);
}

Mesh sweep(const Points& path, const std::vector<float>& radii, Colour colour, int sides) {
    // Carrying one sideways direction along the path keeps the rings from twisting.
    Vec3 right = Rotation::facing(path.at(1) - path[0]) * Vec3{1, 0, 0};
    std::vector<Points> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i > 0 ? i - 1 : i], after = path[std::min(i + 1, path.size() - 1)];
        // Averages the directions of the two segments that meet here, so the ring sits on the
        // mitre: a turn from +z to +x gives 45 degrees. At either end one segment is zero and
        // stays so, leaving the other's direction.
        const Vec3 forward = normalised(normalised(path[i] - before) + normalised(after - path[i]));
        // Removes the part along the new direction, which keeps the ring square to the path.
        right = normalised(right - forward * dot(right, forward));
        // radii needs at least one entry; at() throws when it is empty.
        const float width = 2 * radii.at(std::min(i, radii.size() - 1));
        Points& ring = rings.emplace_back();
        for (Vec2 point : oval({width, width}, sides))
            ring.push_back(path[i] + right * point.x + cross(forward, right) * point.y);
    }
    return loft(rings, colour);
}

Mesh extrudeZ(const Outline& outline, float depth, Colour colour, float bevel) {
    const float z = depth / 2;
    if (bevel <= 0) return loft({acrossZ(outline, {0, 0, -z}), acrossZ(outline, {0, 0, z})}, colour);
    // At the limit the two middle rings coincide, and addFace() drops the quads between them.
    // Depth 1 with bevel 0.1 puts rings at -0.5, -0.4, 0.4 and 0.5.
    bevel = std::min(bevel, z);
    // The inset must keep the number of points, or skin() throws.
    const Outline cap = inset(outline, bevel);
    return loft({acrossZ(cap, {0, 0, -z}), acrossZ(outline, {0, 0, bevel - z}), acrossZ(outline, {0, 0, z - bevel}),
                 acrossZ(cap, {0, 0, z})},
                colour);
}

Mesh extrudeX(const Outline& outline, float width, Colour colour, float bevel) {
    // Turns the outline's x to +z and leaves its y upright.
    return extrudeZ(outline, width, colour, bevel).turned(0, -90, 0);
}

Mesh extrudeY(const Outline& outline, float height, Colour colour, float bevel) {
    // Turns the outline's y to +z, and the depth upright.
    return extrudeZ(outline, height, colour, bevel).turned(90, 0, 0);
}

// Keeps a plane through three points when no point lies in front of it. Testing each triple both
// ways against the points costs about the fourth power of their number: 14 points make 364 triples
// and up to 728 planes.
Mesh hull(const Points& points, Colour colour) {
    Bounds bounds;
    for (Vec3 point : points) bounds.include(point);
    // Scales with the cloud, so small and large solids are judged alike.
    const float tolerance = length(bounds.size()) * 1e-4f;

    Mesh mesh;
    std::set<std::vector<int>> found;
    const auto tryPlane = [&](Vec3 origin, Vec3 normal) {
        if (std::ranges::any_of(points, [&](Vec3 point) { return dot(point - origin, normal) > tolerance; })) return;
        std::vector<int> members;
        Points inPlane, boundary;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Points in front were ruled out above, so what remains lies in the plane within the
            // tolerance.
            if (dot(points[i] - origin, normal) < -tolerance) continue;
            members.push_back(i);
            inPlane.push_back(points[i]);
        }
        // A plane with more than three points turns up from several triples; four corners of a box
        // side give it four times. Indices are gathered in ascending order, so equal sets compare
        // equal.
        if (!found.insert(members).second) return;
        for (int i : convexBoundary(flatten(inPlane, normal))) boundary.push_back(inPlane[i]);
        addFace(mesh, boundary, colour);
    };
    for (std::size_t a = 0; a < points.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            for (std::size_t c = 0; c < b; ++c) {
                const Vec3 area = cross(points[b] - points[a], points[c] - points[a]);
                // Points that coincide or nearly line up give no dependable normal.
                if (length(area) < tolerance * tolerance * 100) continue;
                tryPlane(points[a], normalised(area));
                tryPlane(points[a], -normalised(area));
            }
    return mesh;
}

Mesh rock(Vec3 size, Colour colour, int seed, int points) {
    constexpr float goldenAngle = 137.5f;
    Random random(seed);
    Points cloud;
    for (int i = 0; i < points; ++i) {
        // Even steps in y with a golden-angle turn spread the points over the sphere. y stays
        // inside -1..1, so the root is real.
        const float y = 1 - 2 * (i + 0.5f) / points, radius = std::sqrt(1 - y * y);
        // The order of draws is part of the result: a draw added or moved here changes the rock
        // for a given seed.
        const float angle = i * goldenAngle + random.within(30);
        const Vec3 direction{radius * sinDegrees(angle), y, radius * cosDegrees(angle)};
        // Distances of 0.44 to 0.6 of the size on each side make the rock about 0.88 to 1.2 times
        // as wide as asked.
        cloud.push_back(direction * size * random.between(0.44f, 0.6f));
    }
    return hull(cloud, colour).mottled(0.05f, seed);
}

Mesh polygon(const Points& points, Colour colour) {
    Mesh mesh;
    // Points without an area leave the mesh empty.
    addFace(mesh, points, colour);
    return mesh;
}

} // namespace art
