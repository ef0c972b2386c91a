// What the enemy holds in the valley: the fuel depot, the airfield, the pass and the fortress.

#include <cmath>

#include "places/parts/adobe.h"
#include "places/parts/defences.h"
#include "places/parts/farmyard.h"
#include "places/parts/fortifications.h"
#include "places/parts/installations.h"
#include "places/parts/nature.h"
#include "places/parts/rural.h"
#include "places/parts/stores.h"
#include "places/parts/valley_land.h"
#include "places/parts/vehicles.h"

namespace art::valley {
using namespace palette;

namespace {

/// Poured slabs about `slabSize` across, over a level rectangle.
void pave(Place& valley, Vec2 low, Vec2 high, float slabSize, Colour colour, Random& random) {
    // Rounds to whole slabs and then fits their size to the rectangle. The runway, 22 by 136 with
    // slabs of 7.3, gets 3 by 19 slabs of about 7.33 by 7.16. A side shorter than half a slab
    // rounds to none, and nothing is laid.
    const Vec2 count{std::round((high.x - low.x) / slabSize), std::round((high.y - low.y) / slabSize)};
    const Vec2 size{(high.x - low.x) / count.x, (high.y - low.y) / count.y};
    // One height, read at the centre, serves the whole rectangle. The 4 cm lift keeps the slabs
    // clear of the ground.
    const float level = valley.heightAt((low + high) * 0.5f) + 0.04f;
    for (float i = 0; i < count.x; ++i)
        for (float j = 0; j < count.y; ++j) {
            const Vec2 corner = low + Vec2{i * size.x, j * size.y};
            // Each slab varies at random, while the slow noise makes wider patches lighter or
            // darker.
            const Colour own = colour.shade(random.between(0.94f, 1.06f) + 0.05f * noise(corner.x / 11, corner.y / 11));
            valley.spread(lying(corner, corner + size, level, own));
        }
}

/// Worn flagstones of uneven length, a few of them gone.
void layFlags(Place& valley, Vec2 low, Vec2 high, Random& random) {
    constexpr float row = 0.9f, joint = 0.06f;
    // Each row starts at its own random offset, so the joints of neighbouring rows do not line up.
    // The last flag of a row may reach about a metre beyond `high.x`.
    for (float z = low.y; z < high.y; z += row)
        for (float x = low.x + random.within(0.6f), length; x < high.x - 0.6f; x += length) {
            // Must be set before anything else in the body, since the loop's own step adds it to
            // x.
            length = random.between(0.9f, 1.7f);
            const Colour colour = mix(mix(stone, dirt, 0.2f), stoneLight, random.between(0, 0.6f));
            // Flags are missing in clusters where the slow noise is low, and the random part frays
            // their edges. The colour is drawn before this test, so a gap uses up as many random
            // numbers as a flag.
            if (noise(x / 3, z / 3, 7) + random.within(0.4f) > -0.65f)
                valley.overlay(lying({x, z}, {x + length - joint, z + row - joint}, fortressLevel + 0.04f, colour));
        }
}

// Paint is modelled about its own origin and laid 6 cm above the ground, 2 cm over the slabs from
// pave(), so the two surfaces do not flicker through each other.
void mark(Place& valley, Vec2 centre, const Mesh& paint) {
    valley.add({paint.at(valley.onGround(centre, 0.06f))});
}

void buildDepot(Place& valley) {
    // Each of the four sites seeds its own Random, so a change to one leaves the others as they
    // were. Within a site the order counts: an extra draw alters everything random that follows.
    Random random(26);
    // The two fences stop at z = -14 and z = -2 on both the west and east sides, which leaves a
    // gateway 12 m wide at each end for the way through.
    valley.line(wireFence(), 4, {{46, -14}, {46, -23}, {114, -23}, {114, -14}});
    valley.line(wireFence(), 4, {{114, -2}, {114, 31}, {46, 31}, {46, -2}});
    valley.put(storageTank(6, 9, orange), {68, 21}, south);
    valley.put(storageTank(6, 9, teal), {85, 21}, south);
    valley.put(storageTank(4.5f, 12, orange), {103, 22}, south);
    valley.line(pipeRun(), 6, {{62, 12}, {74, 12}});
    valley.line(pipeRun(), 6, {{80, 12}, {92, 12}});
    for (float x : {102.f, 107.f}) valley.put(saddleTank(), {x, 6});
    pave(valley, {72, -3}, {88, 6}, 3, apronColour, random);
    valley.put(pumpIsland(), {80, 1});
    valley.put(blockhouse({10, 7}, random), {55, 6}, south);
    valley.put(nissenHut(), {98, -18}, east);
    valley.put(fuelLorry(), {80, -17}, 80);
    valley.put(container(blue), {64, -19});
    valley.put(container(rust), {57, -18}, 8);
    valley.put(watchtower(), {51, 26}, 150);
    valley.put(guardPost(), {43, -2}, east);
    // The yaw is made from the position, so the groups look unalike without a further draw: x = 66
    // gives 858, which is 138 degrees.
    for (Vec2 spot : {Vec2{66, 3}, {94, 1}, {72, -20}, {109, -19}, {95, 14}})
        valley.put(drums(random.pick({blue, olive, teal})), spot, spot.x * 13);
    // Each light is turned towards (80, 0), beside the pumps, by the direction from its own spot
    // to that point.
    for (Vec2 spot : {Vec2{48, -15}, {112, 0}, {77, 29}}) valley.put(floodlight(), spot, yawOf(Vec2{80, 0} - spot));
}

void layRunway(Place& valley, Random& random) {
    // `middle` is the centre of the strip from x = 154 to 176 and has to move with it.
    constexpr float middle = 165, start = 32, end = 168;
    pave(valley, {154, start}, {176, end}, 7.3f, asphalt.shade(1.1f), random);
    pave(valley, {110, 56}, {154, 146}, 4, apronColour, random);
    // Dashes 6 m long and 6 m apart. They start 22 m in from one end and stop short of the other,
    // which leaves room for the bars at the thresholds.
    for (float z = start + 22; z < end - 20; z += 12)
        mark(valley, {middle, z}, lying({-0.35f, -3}, {0.35f, 3}, 0, white));
    // Four bars 2.2 m apart, mirrored, make eight across each end. The outermost edge is at 1.2 +
    // 3 * 2.2 + 1.1 = 8.9 m, inside the half width of 11.
    for (float z : {start + 7, end - 7})
        mark(valley, {middle, z}, lying({1.2f, -4.5f}, {2.3f, 4.5f}, 0, white).repeated(4, {2.2f, 0, 0}).mirrored());
    // Each stripe is as long as the step of 8 m, so the stripes join into one edge line from z =
    // 32 to 168. The lamps stand at x = 177, a metre outside the slabs.
    for (float z = start + 4; z < end; z += 8) {
        mark(valley, {middle, z}, lying({10.1f, -4}, {10.4f, 4}, 0, white).mirrored());
        valley.put(trimming(column(0.08f, 0.3f, yellow, 4) + sphere(0.13f, lampLight, 4).at(0, 0.36f, 0).glowing()),
                   {177, z});
    }
    // Ten lengths of 8 m join into one line beside the runway, from z = 58 to 138.
    for (float z = 62; z < 142; z += 8) mark(valley, {146, z}, lying({-0.15f, -4}, {0.15f, 4}, 0, yellow));
    // These run from x = 110 to 146 and end on the line above. Their z values are those of the two
    // hangars in buildAirfield() and must follow them.
    for (float z : {86.f, 118.f}) mark(valley, {128, z}, lying({-18, -0.15f}, {18, 0.15f}, 0, yellow));
    // One of sixteen segments. Its half widths are the radius times tan(11.25 degrees), 6 * 0.199
    // = 1.19 and 5.4 * 0.199 = 1.07, so neighbours meet without a gap. Another number of segments
    // needs new widths.
    const Mesh ring = polygon({{-1.07f, 0, 5.4f}, {-1.19f, 0, 6}, {1.19f, 0, 6}, {1.07f, 0, 5.4f}}, yellow).around(16);
    pave(valley, {136, 36}, {152, 52}, 4, asphalt.shade(1.2f), random);
    // Two upright bars and a crossbar form an H at the centre of the pad, which spans 136 to 152
    // by 36 to 52.
    mark(valley, {144, 44},
         ring + lying({1.2f, -2.6f}, {2, 2.6f}, 0, white).mirrored() + lying({-1.2f, -0.4f}, {1.2f, 0.4f}, 0, white));
}

void buildAirfield(Place& valley) {
    Random random(27);
    // Comes first and draws for each slab, so another slab size would also change the control
    // tower and the blockhouse.
    layRunway(valley, random);
    valley.put(hangar(), {99, 86}, east);
    valley.put(hangar(), {99, 118}, east);
    valley.put(controlTower(random), {104, 60}, east);
    valley.put(blockhouse({10, 7}, random), {103, 47}, east);
    valley.put(nissenHut(), {100, 142}, east);
    valley.put(nissenHut(), {100, 152}, east);
    valley.put(radar(), {118, 158});
    valley.put(cargoPlane(), {134, 130}, 150);
    // Stands inside the first hangar, on the same z and facing the same way.
    valley.put(jet(), {100, 86}, east);
    valley.put(jet(), {130, 74}, 110);
    valley.put(jet(), {132, 99}, 110);
    valley.put(fuelLorry(), {117, 102}, 170);
    valley.put(windsock(), {150, 154}, 30);
    valley.put(guardPost(), {123.6f, 34});
    valley.put(container(olive), {93, 123}, east);
    valley.put(crateStack(), {101, 111});
    valley.put(ammunitionStack(), {104, 125}, 20);
    valley.put(drums(yellow), {112, 71});
    valley.put(tyres(), {112, 133});
    valley.line(wireFence(), 4, {{121, 31}, {85, 31}, {85, 67}});
    for (Vec2 spot : {Vec2{110, 102}, {112, 54}, {112, 147}}) valley.put(floodlight(), spot, east);
}

void buildPass(Place& valley) {
    Random random(28);
    valley.put(tunnelPortal(random), {-140, 172}, south);
    valley.put(guardPost(), {-146.4f, 96});
    valley.put(blockhouse({9, 6}, random), {-155, 108}, east);
    valley.put(watchtower(), {-129, 104}, south);
    valley.put(bunker(), {-126, 88});
    valley.put(tent(), {-124, 118}, west);
    valley.put(camouflageNet(), {-154, 122});
    valley.put(lorry(olive), {-154, 122}, 175);
    valley.put(burntLorry(), {-150, 76}, 25);
    valley.put(flagpole(8), {-149, 102});
    valley.put(floodlight(), {-133, 98}, south);
    // The two rows of gabions leave the road open from x = -149 to -134.
    valley.line(gabions(), 3.6f, {{-160, 95}, {-149, 95}});
    valley.line(gabions(), 3.6f, {{-134, 95}, {-123, 95}});
    for (Vec2 spot : {Vec2{-147, 86}, {-152, 88}, {-133, 80}, {-157, 85}, {-128, 77}})
        valley.put(tankTrap(), spot, spot.x * 20);
    const Piece marker = trimming(slab(0.25f, 0.7f, 0.25f, white) + slab(0.26f, 0.16f, 0.26f, soot).at(0, 0.45f, 0));
    // Markers stand in pairs 4.6 m either side of x = -140, the line of the tunnel. The test
    // leaves out z = 84 to 116, so the pairs at 76 and 124 are the last before and after the
    // checkpoint.
    for (float z = 20; z < 170; z += 8)
        if (std::abs(z - 100) > 16)
            for (float x : {-144.6f, -135.4f}) valley.put(marker, {x, z});
}

/// Lengths of rampart from one point to another, with their battlements to the left.
void raiseWall(Place& valley, Vec2 from, Vec2 to, Random& random) {
    // Fits whole lengths of about 11 m. The west wall, 76 m long, gets round(6.9) = 7 of 10.86 m,
    // each placed by its middle. A wall shorter than 5.5 m would get none. The yaw is reduced by
    // 90 because a rampart lies along x: a wall that heads for +x needs no turn.
    const float lengths = std::round(length(to - from) / 11);
    for (float i = 0; i < lengths; ++i)
        valley.put(rampart(length(to - from) / lengths, random), from + (to - from) * ((i + 0.5f) / lengths),
                   yawOf(to - from) - 90);
}

void buildFortress(Place& valley) {
    // The x of the side walls, and the z of the outer gate, the inner gate and the back wall.
    constexpr float side = 42, outer = 108, inner = 136, back = 184;
    Random random(29);
    for (float z : {outer, inner}) {
        valley.put(gatehouse(random), {0, z}, south);
        // Both halves run towards -x, from the gatehouse to the west and from the east corner to
        // the gatehouse, so their battlements face the same way. The 9 m either side of the centre
        // are left to the gatehouse.
        raiseWall(valley, {-9, z}, {-side, z}, random);
        raiseWall(valley, {side, z}, {9, z}, random);
    }
    // Together with the outer front these go round the yard in one direction. Swapping the two
    // ends of a wall would turn its battlements to the other side.
    raiseWall(valley, {-side, outer}, {-side, back}, random);
    raiseWall(valley, {-side, back}, {side, back}, random);
    raiseWall(valley, {side, back}, {side, outer}, random);
    for (float x : {-side, side})
        for (float z : {outer, inner, back}) valley.put(roundTower(4.5f, z == inner ? 13 : 10.5f, random), {x, z});

    valley.put(openShed({14, 6}, slate), {-26, 130}, south);
    valley.put(baleStack(), {-29, 131});
    valley.put(cottage({12, 7}, 1, random), {26, 130}, south);
    valley.put(tent(), {-35, 119}, east);
    valley.put(lorry(olive), {33, 118}, 280);
    // The flights use `rampartHeight`, so they still reach the wall walk if that height changes.
    valley.put(stairs(2, rampartHeight, 11), {-25, 110.5f}, east);
    valley.put(stairs(2, rampartHeight, 11), {25, 110.5f}, west);

    // This strip passes through both gates and ends at z = 140, where the paving of the inner yard
    // begins.
    layFlags(valley, {-4, 104}, {4, 140}, random);
    layFlags(valley, {-24, 140}, {24, 164}, random);
    valley.put(keep(random), {0, 175}, south);
    valley.put(cottage({16, 8}, 2, random), {-35, 158}, east);
    valley.put(cottage({14, 8}, 2, random), {35, 162}, west);
    valley.put(openShed({10, 6}, terracotta), {-24, 178}, south);
    valley.put(crateStack(), {-25, 179});
    valley.put(well(), {-14, 151});
    valley.put(camouflageNet(), {22, 176});
    valley.put(ammunitionStack(), {22, 177}, 10);
    valley.put(drums(olive), {29, 151});
    valley.put(oak(random), {33, 145});
    for (float x : {-6.f, 6.f}) valley.put(oldCannon(), {x, 162}, south);
    for (float x : {-7.f, 7.f}) valley.put(flagpole(9), {x, 92});
}

} // namespace

// Adds to the same valley four times. As no Random is shared, the sites do not depend on one
// another's draws.
void garrison(Place& valley) {
    buildDepot(valley);
    buildAirfield(valley);
    buildPass(valley);
    buildFortress(valley);
}

} // namespace art::valley
