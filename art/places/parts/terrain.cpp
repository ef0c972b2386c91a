/*
 * Shapes the land from plain functions of a map position. A Course gives distances and places
 * along a road or river, terrainMesh samples a height function into triangles, and inlay then cuts
 * that mesh along the zero line of a distance function, which may come from a Course or from
 * outsideRectangle. Cliffs are built apart from this, from a closed outline. Irregularity comes
 * from noise on indices, positions and seeds, so equal input gives equal land.
 */
#include "places/parts/terrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/outline.h"

namespace art {
using namespace palette;

namespace {

Vec2 onMap(Vec3 point) {
    return {point.x, point.z};
}

/// Rounds a line's corners by cutting them off.
Outline rounded(const Outline& line) {
    // Both ends are kept, so a course starts and stops exactly where it was asked to. Each pass
    // turns n points into 2n.
    Outline result{line.front()};
    for (std::size_t i = 1; i < line.size(); ++i)
        for (float t : {0.25f, 0.75f}) result.push_back(line[i - 1] + (line[i] - line[i - 1]) * t);
    result.push_back(line.back());
    return result;
}

// Halves the edge seven times, keeping `inside` on the negative side and `outside` on the other.
// The remaining bracket is 1/128 of the edge, so on a 4 m edge the result lies within about 2 cm
// of the line. Heights are mixed along with positions, which keeps the cut on the old edge and the
// surface unchanged.
Corner crossing(Corner inside, Corner outside, const std::function<float(Vec2)>& distance) {
    for (int halving = 0; halving < 7; ++halving) {
        const Corner middle{mix(inside.position, outside.position, 0.5f), mix(inside.colour, outside.colour, 0.5f)};
        (distance(onMap(middle.position)) < 0 ? inside : outside) = middle;
    }
    return {mix(inside.position, outside.position, 0.5f), inside.colour};
}

Outline resampled(const Outline& closed, float spacing) {
    Outline result;
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const Vec2 edge = closed[(i + 1) % closed.size()] - closed[i];
        // At least one step per edge keeps every corner of the outline. With a spacing of 2, an
        // edge of 7 gives round(3.5) = 4 steps of 1.75. The end of an edge is left to the next
        // one, so no point is doubled.
        const float steps = std::max(1.f, std::round(length(edge) / spacing));
        for (float step = 0; step < steps; ++step) result.push_back(closed[i] + edge * (step / steps));
    }
    return result;
}

} // namespace

// `distances_` runs parallel to `points_`: entry i is the length of the line up to point i.
// Neighbouring points must differ, since other methods divide by the length between them.
Course::Course(Outline through) : points_(rounded(rounded(through))), distances_{0} {
    for (std::size_t i = 1; i < points_.size(); ++i)
        distances_.push_back(distances_.back() + length(points_[i] - points_[i - 1]));
}

float Course::distanceTo(Vec2 point) const {
    float nearest = 1e18f;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 edge = points_[i] - points_[i - 1], offset = point - points_[i - 1];
        // Saturating the share holds the nearest point on the segment. For an edge (10, 0) and an
        // offset (13, 4) the share 1.3 becomes 1, the gap is (3, 4) and the distance 5.
        const Vec2 gap = offset - edge * saturate(dot(offset, edge) / dot(edge, edge));
        nearest = std::min(nearest, dot(gap, gap));
    }
    return std::sqrt(nearest);
}

Vec2 Course::at(float along, float aside) const {
    // Leaving the first and last entries out of the search keeps i between 1 and the last index. A
    // negative `along`, or one past the total, therefore runs straight on from the first or last
    // segment.
    const std::size_t i = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, along) - distances_.begin();
    const Vec2 forward = (points_[i] - points_[i - 1]) * (1 / (distances_[i] - distances_[i - 1]));
    return points_[i - 1] + forward * (along - distances_[i - 1]) + Vec2{forward.y, -forward.x} * aside;
}

float Course::yawAt(float along) const {
    // Takes the direction over one metre of line, which softens the turn at a corner. It works at
    // both ends because at() runs on past them.
    return yawOf(at(along + 0.5f) - at(along - 0.5f));
}

float outsideRectangle(Vec2 point, Vec2 centre, Vec2 size) {
    const float x = std::abs(point.x - centre.x) - size.x / 2, z = std::abs(point.y - centre.y) - size.y / 2;
    // Beyond a corner the distance is diagonal; elsewhere the larger of the two counts. For a 10
    // by 6 rectangle at the origin, (8, 7) gives hypot(3, 4) = 5 and (4, 0) gives max(-1, -3) =
    // -1.
    return x > 0 && z > 0 ? std::hypot(x, z) : std::max(x, z);
}

float yawOf(Vec2 direction) {
    // Yaw is 0 towards +z and 90 towards +x, hence x comes first.
    return std::atan2(direction.x, direction.y) * 180 / pi;
}

Mesh terrainMesh(float core, float cell, float reach, const std::function<float(Vec2)>& height) {
    // Grid lines shared by both axes, kept sorted and symmetrical about 0. With core 10, cell 5
    // and reach 30 the positive ones are 5, 10, 16.5, 24.95 and 35.9. `cell` must be above zero or
    // the loop would not end.
    std::vector<float> lines{0};
    for (float step = cell; lines.back() < reach;) {
        if (lines.back() >= core) step *= 1.3f;
        lines.push_back(lines.back() + step);
        lines.insert(lines.begin(), -lines.back());
    }
    const int count = static_cast<int>(lines.size());
    Points grid;
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < count; ++column) {
            // The height is read at the strayed point, so vertices still lie on the field. The
            // noise goes by index, so a change to `reach` or `cell` also changes the pattern near
            // the origin.
            const Vec2 stray{latticeNoise(column, row, 1), latticeNoise(column, row, 2)};
            const Vec2 point = Vec2{lines[column], lines[row]} + stray * (cell * 0.22f);
            grid.push_back({point.x, height(point), point.y});
        }

    Mesh mesh;
    for (int row = 0; row + 1 < count; ++row)
        for (int column = 0; column + 1 < count; ++column) {
            const int first = row * count + column;
            std::array quad{grid[first], grid[first + count], grid[first + count + 1], grid[first + 1]};
            // Rotating by one keeps the winding but splits the quad along its other diagonal, so
            // the triangles show no common grain.
            if (latticeNoise(column, row, 3) > 0) std::ranges::rotate(quad, quad.begin() + 1);
            mesh += polygon({quad[0], quad[1], quad[2]}, {});
            mesh += polygon({quad[0], quad[2], quad[3]}, {});
        }
    return mesh;
}

void inlay(Mesh& terrain, const std::function<float(Vec2)>& distance,
           const std::function<Colour(Vec2, Colour)>& paint) {
    Mesh result;
    for (const Face& face : terrain.faces) {
        std::vector<bool> within;
        for (const Corner& corner : face.corners) within.push_back(distance(onMap(corner.position)) < 0);
        Face inner, outer;
        // Walks round the face and deals its corners to two new faces, adding each cut to both so
        // that they meet. A triangle with one corner within becomes a triangle and a quad. Only
        // corners are tested, so a shape that lies wholly between them leaves the face whole.
        for (std::size_t i = 0; i < within.size(); ++i) {
            const std::size_t next = (i + 1) % within.size();
            (within[i] ? inner : outer).corners.push_back(face.corners[i]);
            if (within[i] == within[next]) continue;
            // The inside corner is passed first whichever way the edge is walked, so two faces
            // that share an edge get the same cut and no crack opens.
            const Corner cut =
                crossing(face.corners[within[i] ? i : next], face.corners[within[i] ? next : i], distance);
            inner.corners.push_back(cut);
            outer.corners.push_back(cut);
        }
        for (Corner& corner : inner.corners) corner.colour = paint(onMap(corner.position), corner.colour);
        for (const Face& side : {inner, outer})
            if (!side.corners.empty()) result.faces.push_back(side);
    }
    terrain = std::move(result);
}

Mesh cliffs(const Outline& foot, float height, bool hollow, int seed) {
    /// The top of a bed: its share of the height, and how far back from the foot it lies.
    struct Bed {
        float rise, setBack;
        Colour colour;
    };
    constexpr Colour scree = mix(sandDark, canyon, 0.5f);
    // Shares are multiplied by the height. In a cliff 20 m high the step from {0.5, 0.12} to
    // {0.56, 0.24} is a ledge that climbs 1.2 m while going back 2.4 m. The first bed lies below
    // the foot, to bury the edge in uneven ground.
    constexpr std::array beds{
        Bed{-0.1, -0.02, scree},    Bed{0.13, 0.09, scree},     Bed{0.3, 0.1, canyon},
        Bed{0.35, 0.1, canyonDark}, Bed{0.5, 0.12, canyon},     Bed{0.56, 0.24, canyonPale},
        Bed{0.74, 0.25, canyon},    Bed{0.8, 0.24, canyonPale}, Bed{0.96, 0.27, canyon.shade(0.92)},
        Bed{1, 0.34, canyonPale}};
    Outline base = resampled(foot, height * 0.17f);
    // The direction of the outline decides both where backwards() points, inwards for a butte and
    // outwards for a canyon, and which way the faces look.
    if ((signedArea(base) > 0) != hollow) std::ranges::reverse(base);
    // Setting the beds back along the trend of the wall, and not its every kink, keeps them from folding over.
    const int count = static_cast<int>(base.size());
    const auto backwards = [&](int i) {
        // Needs five points or more: with four, both ends of the trend would be the same point and
        // its length zero.
        const Vec2 trend = base[(i + 2) % count] - base[(i + count - 2) % count];
        return Vec2{trend.y, -trend.x} * (1 / length(trend));
    };
    const auto point = [&](int bed, int i) {
        // Index `count` wraps to 0, which closes the ring.
        i %= count;
        // The integer division gives beds 0 to 4 one value and beds 5 to 9 another, so a bulge
        // runs up through five beds together.
        const float buttress = 0.06f * latticeNoise(i, bed / 5, seed) + 0.015f * latticeNoise(i, bed, seed + 1);
        const Vec2 spot = base[i] + backwards(i) * (height * (beds[bed].setBack + (bed > 0 ? buttress : 0)));
        // The noise is weighted by the rise, so the foot stays nearly level and the top undulates
        // most.
        const float skyline = 1 + 0.3f * noise(base[i].x / 45, base[i].y / 45, seed) * beds[bed].rise;
        return Vec3{spot.x, height * (beds[bed].rise * skyline + 0.014f * latticeNoise(i, bed, seed + 2)), spot.y};
    };

    Mesh mesh;
    constexpr int top = beds.size() - 1;
    Vec3 summit;
    for (int i = 0; i < count; ++i) summit += point(top, i) / count;
    for (int i = 0; i < count; ++i) {
        for (int bed = 1; bed <= top; ++bed) {
            mesh += polygon({point(bed - 1, i), point(bed - 1, i + 1), point(bed, i + 1)}, beds[bed].colour);
            mesh += polygon({point(bed - 1, i), point(bed, i + 1), point(bed, i)}, beds[bed].colour);
        }
        // A butte closes in a fan to its mean top point. A canyon's plateau runs out to three
        // times the distance from the map's origin, so the gorge has to lie around that origin.
        const auto behind = [&](int j) { return hollow ? point(top, j) * Vec3{3, 0.9f, 3} : summit; };
        const Mesh cap = polygon({point(top, i), point(top, i + 1), behind(i + 1), behind(i)}, canyonPale);
        // Where a gorge bends back on itself the plateau folds over, and its underside would hang in the sky.
        if (!hollow || cap.faces.front().normal().y > 0) mesh += cap;
    }
    return mesh.mottled(0.035f, seed);
}

} // namespace art
