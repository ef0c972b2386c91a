/*
 * Works out the valley's shape and colours from formulas over a point on the map, with no stored
 * height map. Distances to roads, river, sites and mountains are the base; woodland, groundLevel
 * and grassAt are built from them, and the meshes sample those in turn. Because the near ground
 * and the far mountains use the same groundLevel, they agree where they overlap. Moving a road or
 * site therefore shifts heights, paint and plants together. In a Vec2 the y is the world's z.
 */
#include "places/parts/valley_land.h"

#include <algorithm>
#include <cmath>

namespace art::valley {
using namespace palette;

// Runs from west to east with x rising at each point, which riverWater relies on to turn an x into
// a place along the course. The last point lies inside the tarn of fromRiver.
const Course river({{-194, -36},
                    {-150, -54},
                    {-110, -44},
                    {-70, -44},
                    {-35, -50},
                    {0, -50},
                    {35, -50},
                    {75, -60},
                    {120, -48},
                    {160, -58},
                    {182, -62}});
const Course highRoad({{0, -86}, {0, 0}, {0, 112}});
const Course forestTrack({{-128, -122}, {-98, -118}, {-72, -90}, {-30, -84}, {0, -84}});
const Course farmLane({{0, -84}, {40, -84}, {76, -86}, {92, -92}, {92, -120}});
const Course passRoad({{0, -8}, {-100, -8}, {-124, -8}, {-140, 10}, {-140, 40}, {-140, 186}});
const Course depotRoad({{0, -8}, {100, -8}, {120, -8}, {130, 4}, {130, 24}, {130, 58}});

namespace {

/// Ground that is levelled for fighting on, and blends into the land around it over `skirt` metres.
struct Site {
    Vec2 centre, size;
    float level = 0, skirt = 14;
};

// The first two values are centre and full size. Sites without a level sit at height 0.
constexpr Site loggingCamp{{-125, -120}, {64, 56}}, meadow{{-20, -135}, {96, 70}}, farm{{92, -125}, {76, 62}},
    bridge{{0, -50}, {70, 96}}, hamlet{{-85, -2}, {76, 56}}, depot{{80, 4}, {72, 58}}, airfield{{131, 100}, {98, 140}},
    pass{{-140, 100}, {46, 60}, passLevel, 9}, tunnelMouth{{-140, 156}, {22, 62}, passLevel, 9},
    fortress{{0, 136}, {108, 104}, fortressLevel, 6};
// These two are never levelled. The glacis counts as a site in fromSites and smooths the wild
// bumps; the cornfield only keeps trees away.
constexpr Site glacis{{0, 52}, {56, 70}}, cornfield{{118, -90}, {36, 22}};

/// The crest that shuts the pass in on three sides.
const Course horseshoe({{-88, 62}, {-88, 180}, {-110, 204}, {-170, 204}, {-186, 170}, {-188, 50}});

float outside(const Site& site, Vec2 p) {
    return outsideRectangle(p, site.centre, site.size);
}
float noiseAt(Vec2 p, float across, int seed) {
    return noise(p.x / across, p.y / across, seed);
}
float crests(Vec2 p, float across, int seed) {
    return 1 - 2 * std::abs(noiseAt(p, across, seed));
}
Vec2 onMap(Vec3 point) {
    return {point.x, point.z};
}
float fromMiddle(Vec2 p) {
    return std::max(std::abs(p.x), std::abs(p.y));
}

// Foothills start 14 m before the mountains' edge and peaks only 45 m inside it, so the valley
// floor gets nothing. With all noise at 0, a depth of 24 gives 15 m, and a depth of 300 gives 30 +
// 154 * 1.15, about 207 m.
float mountainHeight(Vec2 p) {
    const float depth = intoMountains(p);
    const float foothills = smoothStep(-14, 62, depth) * (30 + 14 * noiseAt(p, 55, 1) + 4 * noiseAt(p, 17, 2));
    const float peaks = 78 + 52 * crests(p, 190, 3) + 24 * crests(p, 75, 4) + 7 * noiseAt(p, 28, 5);
    return foothills + smoothStep(45, 300, depth) * peaks * 1.15f;
}

Colour slopeColour(Vec3 centre, Vec3 normal) {
    const Vec2 p = onMap(centre);
    const float altitude = centre.y + 16 * noiseAt(p, 45, 6);
    const Colour crag = mix(mix(stoneDark, slate, 0.35f), stone, 0.5f + 0.5f * noiseAt(p, 22, 7));
    // Snow is tested first, since the next line turns everything above 100 to crag. Above 150 it
    // clings to slopes of up to 60 degrees, below that only to about 42.
    if (altitude > 128 && normal.y > (altitude > 150 ? 0.5f : 0.74f)) return snow;
    if (normal.y < mix(0.55f, 0.9f, smoothStep(45, 100, altitude)) || altitude > 100) return crag;
    return mix(mix(grassDark, pine, 0.55f), mix(scrub, stoneDark, 0.45f), smoothStep(55, 95, altitude));
}

constexpr Colour gravel = mix(dirt, stone, 0.45f);

// The layers go from widest to most local, and most tint the colour already there, so their order
// matters: a faint rim 2 m wider than the yard, the yard itself, mud patches, then weeds. inlay
// paints where the first function is negative.
void paintYard(Mesh& ground, const Yard& yard) {
    inlay(
        ground, [&](Vec2 p) { return yard.outside(p) - 2; },
        [&](Vec2, Colour own) { return mix(own, yard.colour, 0.4f); });
    inlay(
        ground, [&](Vec2 p) { return yard.outside(p); }, [&](Vec2 p, Colour) { return yard.colourAt(p); });
    inlay(
        ground, [&](Vec2 p) { return std::max(yard.outside(p), 4 * (0.12f - noiseAt(p, 9, 22))); },
        [](Vec2, Colour own) { return mix(own, mud, 0.2f); });
    inlay(
        ground, [&](Vec2 p) { return yard.outsideWeeds(p); },
        [](Vec2 p, Colour own) { return mix(own, grassAt(p), 0.62f); });
}

} // namespace

const std::array<Yard, 6> yards{{{{-126, -121}, {42, 36}, mix(dirt, mud, 0.25f)},
                                 {{92, -122}, {42, 30}, mix(dirt, khaki, 0.3f)},
                                 {{-86, -3}, {36, 22}, gravel},
                                 {{80, 4}, {64, 50}, mix(dirt, stone, 0.7f)},
                                 {{-140, 100}, {30, 40}, gravel},
                                 {{0, 146}, {74, 68}, gravel}}};

float Yard::outside(Vec2 p) const {
    // Shrinking the box by 6 m a side and growing it again by distance rounds the corners: a 42 m
    // side goes from 21 to 15 and back to 21. Noise then frays the edge by up to 2.5 m.
    return outsideRectangle(p, centre, size - Vec2{12, 12}) - 6 + 2.5f * noiseAt(p, 7, 8);
}

float Yard::outsideWeeds(Vec2 p) const {
    // The larger of two distances is negative only where both are, so weeds need noise above 0.26
    // and can't leave the yard.
    return std::max(outside(p), 4 * (0.26f - noiseAt(p, 8, 23)));
}

Colour Yard::colourAt(Vec2 p) const {
    return colour.shade(1 + 0.09f * noiseAt(p, 7, 9));
}

float fromRoads(Vec2 p) {
    return std::min({highRoad.distanceTo(p), forestTrack.distanceTo(p), farmLane.distanceTo(p), passRoad.distanceTo(p),
                     depotRoad.distanceTo(p)});
}

float fromRiver(Vec2 p) {
    // The tarn is a disc of radius 12 measured from its shore, whereas the river is measured from
    // its middle line, so only the tarn gives negative values.
    const float tarn = length(p - Vec2{172, -62}) - 12;
    return std::min(river.distanceTo(p), tarn);
}

float fromSites(Vec2 p) {
    float nearest = reach;
    for (const Site& site :
         {loggingCamp, meadow, farm, bridge, hamlet, depot, airfield, pass, tunnelMouth, fortress, glacis})
        nearest = std::min(nearest, outside(site, p));
    return nearest;
}

bool isTrodden(Vec2 p) {
    return std::ranges::any_of(yards, [&](const Yard& yard) { return yard.outside(p) < 0; });
}

bool isPaved(Vec2 p) {
    return std::min({outsideRectangle(p, {165, 100}, {22, 136}), outsideRectangle(p, {132, 101}, {44, 90}),
                     outsideRectangle(p, {144, 44}, {16, 16}), outsideRectangle(p, {99, 102}, {22, 56}),
                     outsideRectangle(p, {0, 152}, {48, 24})}) < 0.3f;
}

float intoMountains(Vec2 p) {
    return outsideRectangle(p, {0, 5}, {300, 310}) - 38;
}

float woodland(Vec2 p) {
    // The strongest cause wins, so overlapping woods don't add up past 1. The clearings multiply
    // instead: a single zero, such as standing inside a site, removes all trees.
    const float forest = smoothStep(46, 24, outside(loggingCamp, p)),
                slopes = smoothStep(-22, -4, intoMountains(p)) * 0.6f;
    const float copses = smoothStep(0.05f, 0.4f, noiseAt(p, 34, 10)) * 0.55f,
                ridge = smoothStep(34, 20, horseshoe.distanceTo(p)) * 0.5f;
    const float clear = smoothStep(0, 4, std::min(fromSites(p), outside(cornfield, p))) *
                        smoothStep(5.5f, 8, fromRoads(p)) * smoothStep(11, 16, fromRiver(p));
    return std::max({forest, slopes, copses, ridge}) * clear;
}

// The order is the rule here: wild land is summed first, sites then flatten it, and the river cuts
// last, so that it also runs through the levelled bridge site.
float groundLevel(Vec2 p) {
    const float wild = smoothStep(4, 18, fromRoads(p));
    const float ramp = smoothStep(20, 86, p.y) * smoothStep(66, 30, std::abs(p.x));
    float height = fortressLevel * std::max(ramp, smoothStep(17, 1, outside(fortress, p)));
    // Can be added without stacking on the fortress's rise, which has faded out by 71 m from the
    // middle while this begins at 80.
    height += passLevel * smoothStep(14, 72, p.y) * smoothStep(-80, -110, p.x);
    height += smoothStep(27, 3, horseshoe.distanceTo(p)) * (19 + 6 * noiseAt(p, 24, 11) + 2.5f * noiseAt(p, 8, 12));
    height += wild * smoothStep(0, 12, outside(glacis, p)) * (1.5f + 1.9f * noiseAt(p, 30, 13)) + mountainHeight(p);
    for (const Site& site : {loggingCamp, meadow, farm, bridge, hamlet, depot, airfield, pass, tunnelMouth, fortress})
        height = mix(height, site.level, smoothStep(site.skirt, 1, outside(site, p)));
    // Comes after the levelling, which would otherwise wipe out these gentle swells.
    height += 0.55f * noiseAt(p, 19, 14) * smoothStep(4, -8, outside(meadow, p));
    return mix(height, waterLevel - 0.6f, smoothStep(14.5f, 6, fromRiver(p)));
}

// Rise per metre, so 1 is a slope of 45 degrees. It costs three calls of groundLevel; callers test
// cheaper things first.
float steepness(Vec2 p) {
    const float here = groundLevel(p);
    return length(Vec2{groundLevel(p + Vec2{1, 0}) - here, groundLevel(p + Vec2{0, 1}) - here});
}

Colour grassAt(Vec2 p) {
    const Colour open = mix(mix(grass, grassDark, 0.45f), mix(grassLight, scrub, 0.4f),
                            smoothStep(-0.6f, 0.7f, noiseAt(p, 21, 15) + 0.4f * noiseAt(p, 7, 16)));
    return mix(open, mix(grassDark, mud, 0.25f).shade(0.92f), woodland(p) * 0.9f);
}

Mesh bareGround() {
    // The outermost row dives under the mountains, so that no edge shows.
    return terrainMesh(reach, 4.5f, reach,
                       [](Vec2 p) { return groundLevel(p) - 20 * smoothStep(reach - 4, reach, fromMiddle(p)); });
}

Mesh painted(Mesh ground) {
    for (Face& face : ground.faces) {
        const bool rocky = face.normal().y < 0.77f;
        // The empty normal counts as vertical, so slopeColour returns crag here and never snow or
        // green.
        const Colour crag = slopeColour(face.centre(), {});
        for (Corner& corner : face.corners) corner.colour = rocky ? crag : grassAt(onMap(corner.position));
    }
    ground = ground.mottled(0.03f);
    inlay(
        ground, [](Vec2 p) { return fromSites(p) > 20 ? 1 : 0.3f - noiseAt(p, 8, 21); },
        [](Vec2, Colour own) { return mix(own, dryGrass, 0.17f); });
    inlay(
        ground, [](Vec2 p) { return fromRiver(p) - 10.5f + 1.2f * noiseAt(p, 6, 17); },
        [](Vec2 p, Colour own) {
            return mix(mix(dirt, stone, 0.6f + 0.4f * noiseAt(p, 4, 18)), own, smoothStep(-12, 0, intoMountains(p)));
        });
    // Yards go before the roads, so a road stays visible where it crosses one.
    for (const Yard& yard : yards) paintYard(ground, yard);
    // Returning 1 near the river stops the paint 13 m short of it, so no road is drawn on the
    // river's bed under the bridge.
    inlay(
        ground, [](Vec2 p) { return fromRiver(p) < 13 ? 1 : fromRoads(p) - 4.8f + 0.8f * noiseAt(p, 4, 19); },
        [](Vec2, Colour own) { return mix(own, dirt, 0.35f); });
    inlay(
        ground, [](Vec2 p) { return fromRiver(p) < 13 ? 1 : fromRoads(p) - 3.3f; },
        [](Vec2 p, Colour) { return roadColour.shade(1 + 0.05f * noiseAt(p, 6, 20)); });
    return ground;
}

Mesh mountains() {
    constexpr float horizon = 640;
    // Sinks the coarse mesh below the finer ground where both exist: not at all at 225 m from the
    // middle, 11 m at 205 and the full 22 at 185. The faces inside 197 are then dropped as hidden.
    Mesh range = terrainMesh(horizon, 22, horizon,
                             [](Vec2 p) { return groundLevel(p) - 22 * smoothStep(reach, reach - 40, fromMiddle(p)); });
    std::erase_if(range.faces, [](const Face& face) {
        const Vec2 p = onMap(face.centre());
        return fromMiddle(p) < reach - 28 || intoMountains(p) > 400;
    });
    return range.paintedBy([](Vec3 centre, Vec3 normal, Colour) { return slopeColour(centre, normal); }).mottled(0.04f);
}

} // namespace art::valley
