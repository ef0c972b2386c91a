// The marks that use has left on the valley: ruts, puddles, cobbles and litter. Nothing here collides.

#include <cmath>

#include "places/parts/adobe.h"
#include "places/parts/defences.h"
#include "places/parts/nature.h"
#include "places/parts/stores.h"
#include "places/parts/valley_land.h"

namespace art::valley {
using namespace palette;

namespace {

/// A ragged blot that lies `lift` above the ground.
Mesh blot(const Place& valley, Vec2 centre, Vec2 radii, float lift, Colour colour, Random& random, int sides = 7) {
    // One turn serves the whole outline, so the blot stays an ellipse of the given radii, only
    // pointing a random way.
    const Rotation turn = Rotation::fromAngles({0, random.within(180), 0});
    Points rim;
    for (int i = 0; i < sides; ++i) {
        // The jitter is at most 0.3 of a step either way, so neighbouring corners never change
        // places and the outline cannot cross itself. With seven sides a step is about 51 degrees
        // and a corner strays up to 15.
        const float angle = (i + random.within(0.3f)) * 360 / sides;
        const Vec3 spoke = turn * Vec3{radii.x * sinDegrees(angle), 0, radii.y * cosDegrees(angle)};
        // Each corner takes its own ground height, so the blot follows a slope. The lift also
        // decides which mark shows where several overlap, so it must differ from that of the marks
        // it should cover.
        rim.push_back(valley.onGround(centre + Vec2{spoke.x, spoke.z}, lift));
    }
    return polygon(rim, colour);
}

// The size is the full width and depth, hence the halving.
Vec2 somewhereIn(Vec2 centre, Vec2 size, Random& random) {
    return centre + Vec2{random.within(size.x / 2), random.within(size.y / 2)};
}

/// Wheel tracks that wander, swell and fade.
void rut(Place& valley, const Course& road, float gauge, Colour colour) {
    // This lift puts the tracks over the loose patches of wearRoads, which reach 0.026, and under
    // the grass of crown, which begins at 0.034.
    constexpr float stride = 1.6f, lift = 0.03f;
    for (float side : {-gauge / 2, gauge / 2}) {
        // This is half the width of the track, since edge steps out by it both ways. It shrinks to
        // nothing over the last 4 m at either end, so a track does not stop square.
        const auto width = [&](float along) {
            return (0.26f + 0.2f * noise(along / 5, side * 3, 40)) *
                   smoothStep(0, 4, std::min(along, road.total() - along));
        };
        // The wander is sampled by gauge and not by side, so both wheels swerve together and stay
        // a gauge apart. Only the width differs between them.
        const auto edge = [&](float along, float way) {
            return valley.onGround(road.at(along, side + 0.4f * noise(along / 17, gauge, 41) + way * width(along)),
                                   lift);
        };
        // A last stride that would overrun the road is left out: on 10 m the final one runs from 8
        // to 9.6.
        for (float along = 0; along + stride < road.total(); along += stride) {
            if (fromRiver(road.at(along)) < 19) continue;
            const float next = along + stride;
            // The far edge of one stride is computed exactly like the near edge of the next, so
            // the strip has no gaps.
            valley.overlay(polygon({edge(along, -1), edge(next, -1), edge(next, 1), edge(along, 1)},
                                   colour.shade(1 + 0.07f * noise(along / 4, side, 42))));
        }
    }
}

/// The grass that survives between the wheels on a little-used lane.
void crown(Place& valley, const Course& lane, Random& random) {
    for (float along = 0; along < lane.total(); along += 0.8f) {
        // The noise term repeats the wander in rut, with the gauge of 2.1 that wearRoads passes
        // and the same last argument, 41. Change either place alone and the grass drifts onto the
        // wheel tracks.
        const Vec2 spot = lane.at(along, 0.4f * noise(along / 17, 2.1f, 41) + random.within(0.25f));
        // The noise test leaves bald stretches several metres long, and the distance test keeps
        // grass off the junctions with the high road.
        if (isTrodden(spot) || highRoad.distanceTo(spot) < 5 || noise(along / 9, 0, 43) < -0.25f) continue;
        valley.overlay(blot(valley, spot, Vec2{0.62f, 0.5f} * random.between(0.6f, 1), random.between(0.034f, 0.044f),
                            mix(roadColour, grassAt(spot), 0.6f), random));
        if (random.chance(0.5f)) valley.put(sward(random, grassAt(spot)).scaled(0.6f), spot);
    }
}

void puddle(Place& valley, Vec2 centre, float radius, Random& random) {
    // Four overlapping blots make one irregular pool. Each is 0.8 times the size of the last, so a
    // radius of 1 goes on to 0.8, 0.64 and 0.51.
    for (int lobe = 0; lobe < 4; ++lobe, radius *= 0.8f) {
        const Vec2 spot = somewhereIn(centre, {1.2f, 3}, random);
        // The copied generator gives the muddy rim the same turn and corner jitter as the water
        // above it, so an even margin shows all round. Both blots need the same number of sides
        // for this. The original then moves on, so the next lobe has another shape.
        Random twin = random;
        valley.overlay(blot(valley, spot, Vec2{1.25f, 0.85f} * radius, 0.04f, mix(mud, dirt, 0.62f), twin, 9) +
                       blot(valley, spot, Vec2{0.9f, 0.5f} * radius, 0.055f, mix(glass, stoneDark, 0.55f), random, 9));
    }
}

void wearRoads(Place& valley, Random& random) {
    for (const Course* road : {&highRoad, &forestTrack, &farmLane, &passRoad, &depotRoad}) {
        rut(valley, *road, 2.1f, roadColour.shade(0.86f));
        for (float along = 0; along < road->total(); along += 0.9f) {
            // The spot may fall anywhere on the road, while the verge lies 3 to 4 m out on either
            // side. Near the river both are dropped together.
            const Vec2 spot = road->at(along, random.within(3.2f)),
                       verge = road->at(along, random.pick({-1, 1}) * random.between(3, 4));
            if (fromRiver(spot) < 19) continue;
            if (random.chance(0.5f))
                valley.overlay(blot(valley, spot, Vec2{1, 0.6f} * random.between(0.15f, 0.7f),
                                    random.between(0.012f, 0.026f), roadColour.shade(random.pick({0.92f, 1.08f})),
                                    random, 6));
            // The distance along the road serves as the angle, so pebbles turn 45 degrees further
            // with each 0.9 m step.
            if (random.chance(0.25f))
                valley.put(pebbles(random, mix(stone, dirt, 0.4f)).scaled(0.5f), spot, along * 50);
            if (!isTrodden(verge)) valley.put(sward(random, grassAt(verge)), verge);
        }
    }
    // These lanes have already had ruts of gauge 2.1 above, which crown relies on.
    for (const Course* lane : {&forestTrack, &farmLane, &passRoad}) crown(valley, *lane, random);
    for (Vec2 spot : {Vec2{-84, -102},
                      {-108, -118},
                      {-131, -120},
                      {-45, -85},
                      {91, -111},
                      {97, -131},
                      {1, -20},
                      {-52, -9},
                      {63, -7},
                      {-141, 82},
                      {-138.5, 112},
                      {-13, 122},
                      {1, 76}})
        puddle(valley, spot, random.between(0.9f, 1.6f), random);
}

void wearYards(Place& valley, Random& random) {
    for (const Yard& yard : yards) {
        // Worn ground lies more than 1 m inside the edge, clear of weeds and roads.
        const auto bare = [&](Vec2 p) {
            return yard.outside(p) < -1 && yard.outsideWeeds(p) > 0.4f && fromRoads(p) > 3.6f;
        };
        // The counts follow the area: a yard of 40 by 30 gets 240 tries at a patch, 133 for
        // pebbles and 600 for grass.
        const int area = static_cast<int>(yard.size.x * yard.size.y);
        for (int i = 0; i < area / 5; ++i) {
            const Vec2 spot = somewhereIn(yard.centre, yard.size, random);
            // The size is squared below, which favours small patches: 0.4 becomes 0.16, the
            // middling 0.82 becomes 0.67, and 1.25 becomes 1.56.
            const float size = random.between(0.4f, 1.25f);
            const Colour colour = yard.colourAt(spot).shade(random.pick({0.91f, 0.94f, 1.07f}));
            if (bare(spot))
                valley.overlay(
                    blot(valley, spot, Vec2{1, 0.62f} * (size * size), random.between(0.008f, 0.026f), colour, random));
        }
        // Grass keeps to the edge, to weedy ground and to places crowded by something else. The
        // last test reads what the valley already holds, so the contents of the yards must be in
        // place before this runs.
        const auto undisturbed = [&](Vec2 p) {
            return fromRoads(p) > 3.6f && !isPaved(p) &&
                   (yard.outside(p) > -2.5f || yard.outsideWeeds(p) < 0 || !valley.isFree(p, 0.9f));
        };
        valley.scatter(random, yard.centre, yard.size, area / 9, 0.2f, bare,
                       [&] { return pebbles(random, mix(stone, yard.colour, 0.4f)).scaled(0.55f); });
        valley.scatter(random, yard.centre, yard.size, area / 2, 0, undisturbed,
                       [&] { return sward(random, mix(grass, dryGrass, random.between(0, 0.7f))); });
    }
    // These tracks leave the named roads, so each gets a course of its own, which rut needs only
    // for the length of the call.
    const Colour track = mix(dirt, mud, 0.5f);
    rut(valley, Course({{92, -108}, {90, -122}, {80, -130}, {74, -137}}), 1.5f, mix(dirt, mud, 0.2f));
    rut(valley, Course({{93, -114}, {100, -122}, {112, -122}}), 1.5f, mix(dirt, mud, 0.2f));
    rut(valley, Course({{-116, -120}, {-128, -118}, {-131, -108}}), 2, track);
    rut(valley, Course({{58, -6}, {68, -3}, {74, 7}, {90, 8}, {97, -6}}), 2, mix(dirt, stone, 0.4f).shade(0.92f));
    rut(valley, Course({{4, 116}, {14, 121}, {30, 118}}), 2, mix(dirt, stone, 0.3f).shade(0.9f));
}

/// Slivers strewn about a point: straw, wood chips, fallen leaves.
void litter(Place& valley, Vec2 centre, float radius, Vec2 size, Colour colour, Random& random) {
    // A radius of 4 gives 88 slivers.
    for (int i = 0; i < radius * 22; ++i) {
        // Two random offsets are added, so slivers crowd towards the middle and thin out. With a
        // radius of 4 they reach 2.8 + 2 = 4.8 m along each axis.
        const Vec2 spot = somewhereIn(somewhereIn(centre, Vec2{1.4f, 1.4f} * radius, random), {radius, radius}, random);
        valley.overlay(blot(valley, spot, size * random.between(0.6f, 1.3f), 0.05f,
                            colour.shade(random.between(0.9f, 1.1f)), random, 4));
    }
}

void strewLitter(Place& valley, Random& random) {
    for (Vec2 spot : {Vec2{92, -134}, {100, -126}, {101, -113}, {74, -137}, {110, -122}, {-26, 126}})
        litter(valley, spot, 4, {0.3f, 0.03f}, straw, random);
    for (Vec2 spot : {Vec2{-130, -109}, {-118, -112}, {-128, -128}, {-111, -124}, {-105, -111}, {-136, -115}})
        litter(valley, spot, 4, {0.16f, 0.06f}, woodLight, random);
    for (Vec2 spot : {Vec2{-76, 2}, {-64, -25}, {33, 145}, {-61, -115}, {-24, -70}})
        litter(valley, spot, 4, {0.13f, 0.08f}, autumn, random);
}

void cobbleSquare(Place& valley, Random& random) {
    constexpr float spacing = 0.72f;
    // Each ring gets a whole number of stones, so that it closes without a sliver: at radius 1.6
    // the sum gives 9.6, hence ten stones of 36 degrees. Stopping at 359 keeps rounding errors
    // from laying one more stone over the first.
    for (float radius = 1.6f; radius < 17; radius += spacing)
        for (float angle = 0, step = 360 / std::round(2 * pi * radius / 1.05f); angle < 359; angle += step) {
            // The turn is a fraction of one stone's arc and out is a distance from the inner edge
            // of the ring. Values short of 0 to 1 and of the spacing leave the joints.
            const auto corner = [&](float turn, float out) {
                return Vec2{-86 + (radius + out) * sinDegrees(angle + step * turn),
                            (radius + out) * cosDegrees(angle + step * turn)};
            };
            const Vec2 p = corner(0.5f, spacing / 2);
            // Comparing with a random limit frays the border. A stone 1 m inside the rectangle
            // passes this test, one more than 3 m beyond it never does, and one at 1 m beyond has
            // an even chance.
            if (outsideRectangle(p, {-87, -3}, {26, 18}) > random.between(-1, 3) || random.chance(0.04f)) continue;
            Points stoneTop;
            for (Vec2 q :
                 {corner(0.04f, 0), corner(0.04f, spacing - 0.07f), corner(0.96f, spacing - 0.07f), corner(0.96f, 0)})
                stoneTop.push_back(valley.onGround(q, 0.07f));
            valley.overlay(
                polygon(stoneTop, mix(stone, random.pick({stoneLight, stoneLight, dirt}), random.between(0.1f, 0.6f))));
        }
}

void stainApron(Place& valley, Random& random) {
    for (int i = 0; i < 260; ++i) {
        const Vec2 spot = somewhereIn({132, 101}, {42, 88}, random);
        const float size = random.between(0.35f, 1.1f);
        valley.overlay(blot(valley, spot, Vec2{1, 0.7f} * (size * size), random.between(0.045f, 0.056f),
                            apronColour.shade(random.between(0.8f, 0.93f)), random));
    }
    // One cell carries a seam along two of its sides, and the grid of 11 by 23 cells supplies the
    // others. It covers x from 110 to 154 and z from 56 to 146. The cells are set at height 0 and
    // not on the ground's own height, so they count on a level apron there.
    const Mesh seams = lying({0, -0.03f}, {4, 0.03f}, 0.05f, apronColour.shade(0.82f)) +
                       lying({-0.03f, 0}, {0.03f, 90.f / 23}, 0.05f, apronColour.shade(0.82f));
    for (int i = 0; i < 11; ++i)
        for (int j = 0; j < 23; ++j) valley.overlay(seams.at(110 + i * 4, 0, 56 + j * 90.f / 23));
    // Long thin streaks, 6 to 11 m each, all parallel to z.
    for (int i = 0; i < 40; ++i) {
        const Vec2 spot = somewhereIn({165, 100}, {9, 96}, random);
        valley.overlay(
            lying({-0.14f, -random.between(3, 8)}, {0.14f, 3}, random.between(0.045f, 0.056f), asphalt.shade(0.8f))
                .at(spot.x, 0, spot.y));
    }
    const Piece marker = trimming(cone(0.2f, 0.03f, 0.6f, orange, 6).at(0, 0.35f, 0) +
                                  cone(0.135f, 0.1f, 0.13f, white, 6).at(0, 0.4f, 0) + slab(0.46f, 0.09f, 0.46f, soot));
    // The angle comes from the position, which varies the markers without drawing on the
    // generator.
    for (Vec2 spot : {Vec2{139, 70},
                      {129, 80},
                      {126, 68},
                      {141, 95},
                      {131, 105},
                      {128, 93},
                      {145, 137},
                      {122, 124},
                      {140, 120},
                      {72, -3},
                      {88, -3}})
        valley.put(marker, spot, spot.x * 7);
}

/// Shell holes, on the slope before the fortress and about the bridge.
void scorch(Place& valley, Random& random) {
    for (Vec2 spot : {Vec2{-8, 80},
                      {12, 70},
                      {-17, 62},
                      {7, 50},
                      {20, 90},
                      {-21, 94},
                      {-9, 38},
                      {17, 44},
                      {12, -75},
                      {-150, 76},
                      {-12, 98}}) {
        const float radius = random.between(1.5f, 2.3f);
        // The dark hole lies above the ragged rim, and the ten rocks stand between their edges:
        // for a radius of 2 the hole reaches 1.6, the rocks stand at 2 and the rim ends at 2.6.
        Mesh crater = blot(valley, spot, {radius * 1.3f, radius * 1.2f}, 0.07f, mix(dirt, mud, 0.5f), random, 9) +
                      blot(valley, spot, {radius * 0.8f, radius * 0.7f}, 0.1f, mix(mud, soot, 0.6f), random);
        for (float angle = 0; angle < 360; angle += 36)
            crater += rock(Vec3{1.1f, 0.45f, 0.6f} * random.between(0.6f, 1.2f),
                           mix(mud, dirt, random.between(0, 0.6f)), angle, 7)
                          .turned(0, angle, 0)
                          .at(valley.onGround(spot + Vec2{sinDegrees(angle), cosDegrees(angle)} * radius, 0.08f));
        valley.overlay(crater);
    }
}

void stringWires(Place& valley, const Course& road, float from, float to, float aside) {
    // The spacing bends to fit the stretch: from 12 to 150 is 5.75 spans, so six of 23 m with
    // seven poles. A stretch must be at least 12 m long to give one span, because the count is
    // divided by below.
    const int spans = static_cast<int>(std::round((to - from) / 24));
    Points arms;
    for (int i = 0; i <= spans; ++i) {
        const float along = mix(from, to, static_cast<float>(i) / spans);
        const Piece pole = telegraphPole();
        // Only the three meshes are handed on, so nothing that a pole might block comes with it.
        valley.put({pole.always, pole.close, pole.distant}, road.at(along, aside), road.yawAt(along));
        for (float arm : {-0.75f, 0.75f}) {
            const Vec2 end = road.at(along, aside + arm);
            // The height is taken at the foot of the pole and not beneath the arm, so both arms
            // stay level on a slope.
            arms.push_back({end.x, valley.heightAt(road.at(along, aside)) + 7.25f, end.y});
            // Each pole adds two ends, so the third from the back is the same arm on the pole
            // before: at the second pole, ends 2 and 3 join ends 0 and 1.
            if (i > 0) valley.add(trimming(cable(arms[arms.size() - 3], arms.back(), 0.9f)));
        }
    }
}

} // namespace

// The fixed seed gives the same wear on every run. One generator passes through the steps in turn,
// so an extra draw in an early step changes all the random marks after it; the wires draw nothing.
// Call this once the yards are furnished, because the grass there looks for occupied ground.
void wear(Place& valley) {
    Random random(31);
    wearRoads(valley, random);
    wearYards(valley, random);
    strewLitter(valley, random);
    cobbleSquare(valley, random);
    stainApron(valley, random);
    scorch(valley, random);
    stringWires(valley, depotRoad, 12, 150, 5.2f);
    stringWires(valley, passRoad, 122, 300, -5.8f);
    stringWires(valley, farmLane, 12, 84, -5.2f);
}

} // namespace art::valley
