/*
 * Builds castle masonry out of a few shared parts. blockwork lays a sheet of blocks in the plane z
 * = 0, masonry wraps four such sheets round a mortar-coloured core, and crenellated adds a parapet
 * along each side of that. The larger pieces join these solids, then set details such as banners
 * and loopholes slightly in front of the walls so that the surfaces don't coincide. Where a Random
 * is passed by reference, each draw moves the sequence on, so adding or removing one changes the
 * stones built after it.
 */
#include "places/parts/fortifications.h"

#include <algorithm>
#include <cmath>

#include "places/parts/defences.h"
#include "places/parts/rural.h"
#include "places/parts/walls.h"

namespace art {
using namespace palette;

namespace {

constexpr Colour ashlar = mix(stoneLight, sandDark, 0.28f), mortar = ashlar.shade(0.72f);
// course is a target height that blockwork rounds to fit, while roundTower steps by it exactly.
// footing carries the solids 1.5 m below y = 0.
constexpr float course = 0.75f, footing = -1.5f;

Colour blockColour(Random& random, float y) {
    const Colour own =
        mix(ashlar, random.pick({ashlar, ashlar, stone, sandDark, plaster}), 0.4f).shade(random.between(0.94f, 1.05f));
    // The stain grows downwards: it is nil above a random height of 1 to 3 m and reaches 0.45 at y
    // = -0.5. flagging relies on nothing being stained from 3 m up.
    return mix(own, mix(stoneDark, grassDark, 0.4f), 0.45f * smoothStep(random.between(1, 3), -0.5f, y));
}

/// A solid of masonry that stands on y = 0.
Piece masonry(Vec3 size, Random& random) {
    Piece mass;
    mass.build(Surface::concrete,
               boxBetween({-size.x / 2, footing, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, mortar));
    // Even sides run along x and odd ones along z. For a size of 20 by 12, sides 0 and 2 are 20
    // wide and moved out by 6, sides 1 and 3 are 12 wide and moved out by 10. The move has to come
    // before the turn, which then swings the sheet round the centre.
    for (int side = 0; side < 4; ++side)
        mass.always += blockwork(side % 2 ? size.z : size.x, 0, size.y, random)
                           .at(0, 0, (side % 2 ? size.x : size.z) / 2)
                           .turned(0, side * 90, 0);
    return mass;
}

/// Paving for a level top, about the origin.
Mesh flagging(float width, float depth, Random random) {
    // The sheet is laid upright from y = 4, above the reach of the stain in blockColour, and only
    // then centred and tipped onto its back. Started at 0, one edge of the paving would come out
    // mossy.
    constexpr float aboveTheMoss = 4;
    return blockwork(width, aboveTheMoss, aboveTheMoss + depth, random)
        .at(0, -aboveTheMoss - depth / 2, 0)
        .turned(-90, 0, 0);
}

/// A parapet on corbels along x, whose outer face overhangs z = 0. Its gaps are low enough to fire through.
Piece battlements(float length) {
    // The spacing is stretched to fit a whole number of merlons: a length of 6 gives 2.31, so 2
    // merlons with a step of 3. The length must be at least 1.3, or the count is 0 and the next
    // line divides by it.
    const int merlons = static_cast<int>(std::round(length / 2.6f));
    const float step = length / merlons;
    Piece top;
    top.build(Surface::concrete, slab(length, 1, 0.7f, ashlar).at(0, -0.35f, 0.05f));
    top.build(Surface::concrete, without(slab(step * 0.45f, 1, 0.7f, ashlar), {0, -1, 0})
                                     .at((step - length) / 2, 0.65f, 0.05f)
                                     .repeated(merlons, {step, 0, 0})
                                     .mottled(0.05f));
    // Drawn for one merlon about x = 0: level joints at 0.65 and 1.15, and uprights that shift by
    // 0.4 between the two courses so that the bond is staggered. The depth of 0.36 is half the
    // merlon's 0.7 plus 0.01.
    const Mesh joints =
        facing({-step * 0.225f, 0.63f}, {step * 0.225f, 0.67f}, 0.36f, mortar).repeated(2, {0, 0.5f, 0}) +
        facing({-0.22f, 0.65f}, {-0.18f, 1.15f}, 0.36f, mortar).repeated(2, {0.4f, 0.5f, 0});
    top.close += joints.around(2).at((step - length) / 2, 0, 0.05f).repeated(merlons, {step, 0, 0});
    // Two corbels to each merlon step. With a length of 6 and a step of 3 they stand at -2.25,
    // -0.75, 0.75 and 2.25. Their tops meet the underside of the slab at -0.35, so that face is
    // left out.
    top.close += without(extrudeX({{0, -1}, {0.38, -0.35}, {0, -0.35}}, 0.36f, stoneLight), {0, 1, 0})
                     .at((step / 2 - length) / 2, 0, 0)
                     .repeated(merlons * 2, {step / 2, 0, 0});
    return top;
}

Piece crenellated(Vec3 size, Random& random) {
    Piece tower = masonry(size, random);
    // Each parapet is 0.6 longer than its side so that neighbours overlap at the corners. The odd
    // sides sit 0.01 higher, which keeps the overlapping tops out of one plane.
    for (int side = 0; side < 4; ++side)
        tower += battlements((side % 2 ? size.z : size.x) + 0.6f)
                     .at(0, size.y + side % 2 * 0.01f, (side % 2 ? size.x : size.z) / 2)
                     .turned(side * 90);
    return tower;
}

Mesh loophole() {
    return facing({-0.32f, -0.2f}, {0.32f, 1.7f}, 0.06f, stoneLight) + facing({-0.11f, 0}, {0.11f, 1.5f}, 0.09f, black);
}

Mesh banner(float width, float drop) {
    // The lower edge is notched upwards by half the width, and the chevrons scale with it too.
    // They are 0.08 thick against 0.04 for the cloth, so they show on both faces.
    const float x = width / 2;
    Mesh cloth = extrudeZ({{-x, 0}, {x, 0}, {x, -drop}, {0, x - drop}, {-x, -drop}}, 0.04f, navy) +
                 box({width + 0.4f, 0.12f, 0.12f}, woodDark);
    for (float y : {-0.3f * drop, -0.3f * drop - x * 0.8f})
        cloth += extrudeZ(
            {{-x, y - x * 0.7f}, {0, y}, {x, y - x * 0.7f}, {x, y - x * 1.1f}, {0, y - x * 0.4f}, {-x, y - x * 1.1f}},
            0.08f, ochre);
    return cloth.at(0, 0, 0.14f);
}

/// The wedge-shaped stones around a round arch in the plane z = 0.
Mesh voussoirs(float width, float height, Random& random) {
    // height is that of the crown, so the centre of the arc lies half a width below it. For 6 by 6
    // the centre is at y = 3, and the stones reach from radius 2.9 to 3.8, lapping 0.1 into the
    // opening.
    const auto point = [&](float angle, float out) {
        return Vec2{(width / 2 + out) * cosDegrees(angle), height - width / 2 + (width / 2 + out) * sinDegrees(angle)};
    };
    Mesh stones;
    for (float angle = 0; angle < 180; angle += 20)
        stones += extrudeZ({point(angle + 0.5f, -0.1f), point(angle + 0.5f, 0.8f), point(angle + 19.5f, 0.8f),
                            point(angle + 19.5f, -0.1f)},
                           0.4f, stoneLight.shade(random.between(0.95f, 1.12f)));
    return stones;
}

Mesh sconce() {
    return (cone(0.05f, 0.18f, 0.5f, soot, 5) + cone(0.16f, 0, 0.5f, fire, 4).at(0, 0.5f, 0).glowing())
               .at(0, 0, 0.35f) +
           strut({0, -0.3f, 0}, {0, 0, 0.35f}, 0.06f, soot);
}

} // namespace

Mesh blockwork(float width, float foot, float top, Random& random) {
    constexpr float joint = 0.025f;
    // At least one course, stretched to fill the height exactly: from 6.6 to 8.6 there are 3 rows
    // of 0.667 rather than 2.67 of 0.75.
    const float rows = std::max(1.f, std::round((top - foot) / course)), height = (top - foot) / rows;
    Mesh blocks;
    for (float row = 0; row < rows; ++row)
        for (float x = -width / 2, y = foot + row * height; x < width / 2;) {
            float end = x + random.between(1, 2.1f);
            // A remainder under 0.5 m is added to the current block, so no sliver is left at the
            // edge. Setting end to exactly width / 2 is also what ends the loop.
            if (end > width / 2 - 0.5f) end = width / 2;
            blocks += facing({x + joint, y + joint}, {end - joint, y + height - joint}, 0.03f, blockColour(random, y));
            x = end;
        }
    return blocks;
}

Piece rampart(float length, Random& random) {
    Piece wall = masonry({length, rampartHeight, 3}, random) + battlements(length).at(0, rampartHeight, 1.5f);

    // The buttress narrows from 1.2 to 0.3 deep, and the top is shifted back by 0.45. That keeps
    // its rear face upright on the wall at z = 1.5, from 2.1 - 0.6 below to 1.65 - 0.15 above.
    wall.always += taperedBox({1.3f, 5.6f, 1.2f}, {1.1f, 0.3f}, ashlar.shade(0.9f), 0, {0, -0.45f}).at(0, 1.8f, 2.1f);
    wall.close += loophole().at(length / 4, 2.8f, 1.5f).mirrored() + sconce().at(0, 3, 1.5f).turned(0, 180, 0);
    // Ivy uses up a varying number of draws, so it has a generator of its own and leaves the
    // sequence of random alone.
    Random growth(random);
    wall.always += flagging(length, 3, random).at(0, rampartHeight, 0);
    for (float yaw : {0.f, 180.f})
        if (growth.chance(0.5f))
            wall.close += ivy({3.4f, 5.5f}, growth.below(99)).at(growth.pick({-3.4f, 3.4f}), 0, 1.5f).turned(0, yaw, 0);
    return wall;
}

Piece roundTower(float radius, float height, Random& random) {
    constexpr int sides = 12;
    Piece tower;
    tower.block(Surface::concrete, lathe({{radius, footing}, {radius, height}}, {}, sides));
    tower.distant += graded(lathe({{radius, footing}, {radius, height}}, ashlar, sides), 0.78f, 1);
    // The last ring may pass the given height: 22 m takes 30 rings, which end at 22.5. The
    // parapet, wider by then and 2 m higher than the tower, hides the excess.
    for (float y = 0, row = 0; y < height; y += course, ++row) {
        // The foot spreads by 0.5 m at the ground and is flush from 3 m up. The top of each ring
        // uses the spread of the next one's foot, so the rings meet without a step.
        const float batter = 0.5f * smoothStep(3, 0, y);
        const Mesh ring =
            lathe({{radius + batter, row ? y : footing}, {radius + 0.5f * smoothStep(3, 0, y + course), y + course}},
                  {}, sides);
        tower.close += without(without(ring, {0, 1, 0}), {0, -1, 0}).paintedBy([&](Vec3, Vec3, Colour) {
            return blockColour(random, y);
        });
    }
    tower.always +=
        lathe({{radius, height - 1}, {radius + 0.6f, height - 0.2f}, {radius + 0.6f, height + 2}}, ashlar, sides)
            .mottled(0.04f);
    // The parapet is an unbroken ring; its gaps are dark panels, one to a side.
    tower.always += facing({-0.4f, 0.7f}, {0.4f, 1.6f}, radius + 0.62f, soot).at(0, height, 0).around(sides);
    tower.always += lathe({{radius + 1.3f, 0}, {radius * 0.62f, radius * 0.55f}, {0, radius * 1.9f}}, terracotta, sides)
                        .mottled(0.05f)
                        .at(0, height + 1.9f, 0);
    tower.close += loophole().at(0, height * 0.55f, radius).around(4) +
                   column(0.06f, 1.6f, brass, 4).at(0, height + 1.7f + radius * 1.9f, 0);
    return tower;
}

Piece gatehouse(Random& random) {
    // The arch block is 0.4 wider than the opening, so it ends at x = 3.2, inside towers that
    // begin at 6 - 2.95 = 3.05. No slit can show between them.
    constexpr float opening = 6, clearance = 6, span = 8.6f;
    Piece gate;
    for (float x : {-6.f, 6.f}) gate += crenellated({5.9f, 11, 7}, random).at(x, 0, 0);
    gate.build(Surface::concrete, archway({opening + 0.4f, span, 5}, opening, clearance, ashlar.shade(0.9f)));
    gate += battlements(opening).at(0, span, 2.5f);
    gate.close += (voussoirs(opening, clearance, random) + blockwork(opening, clearance + 0.6f, span, random))
                      .at(0, 0, 2.5f)
                      .around(2);
    gate.always += banner(2.2f, 5.5f).at(6, 9.4f, 3.5f).mirrored().around(2);
    gate.close += sconce().at(3.8f, 2.8f, 3.5f).mirrored().around(2);
    gate.always += strut({-2.5f, 4.3f, 1.6f}, {-2.5f, 6, 1.6f}, 0.1f, soot).repeated(11, {0.5f, 0, 0}) +
                   box({opening, 0.1f, 0.14f}, soot).at(0, 4.7f, 1.6f).repeated(3, {0, 0.5f, 0});
    // Each leaf is half the opening wide and stands open against the side of the passage. Centred
    // on z = -0.8 it ends at 0.7, clear of the raised grating at 1.6.
    gate.close +=
        (boarding(3, 4, walnut, random) + facing({-1.5f, 0.7f}, {1.5f, 0.88f}, 0.02f, soot).repeated(3, {0, 1.3f, 0}))
            .turned(0, -90, 0)
            .at(2.9f, 0, -0.8f)
            .mirrored();
    return gate;
}

Piece stairs(float width, float rise, float run) {
    // Treads are about 0.25 high: a rise of 2 gives 8 steps. Below a rise of 0.125 the count is 0
    // and only the ramp remains.
    const float steps = std::round(rise / 0.25f);
    Piece flight;
    for (float i = 0; i < steps; ++i)
        flight.always += boxBetween({-width / 2, -0.3f, run * i / steps},
                                    {width / 2, rise * (i + 0.6f) / steps, run * (i + 1) / steps},
                                    ashlar.shade(0.95f + 0.05f * latticeNoise(i, 2)));
    // The solid is a smooth ramp through the treads, not the steps themselves.
    flight.block(Surface::concrete, extrudeX({{0, 0}, {run, 0}, {run, rise}}, width, {}));
    return flight;
}

Piece keep(Random& random) {
    constexpr float height = 19, terrace = 2, front = 6;
    Piece keep = crenellated({20, height, 12}, random) + pitchedRoof({15, 8}, 5, slate, ashlar).at(0, height + 1, 0);
    keep.always += slab(15, 1, 8, ashlar).at(0, height, 0) +
                   slab(20.4f, 0.35f, 12.4f, stoneLight).at(0, 8, 0).repeated(2, {0, 5.2f, 0});
    for (float x : {-10.f, 10.f})
        keep += roundTower(2.2f, height + 3, random).at(x, 0, front - 1) +
                roundTower(2.2f, height + 3, random).at(x, 0, 1 - front);
    keep += flagpole(7).at(0, height + 6, 0);

    // The glass is thicker than its surround, 0.26 against 0.2, so it stands 0.03 in front of it.
    // The surround starts 0.2 lower and forms the sill.
    const Mesh window = extrudeZ(arch(1.7f, 2.8f, 4), 0.2f, stoneLight).at(0, -0.2f, 0) +
                        extrudeZ(arch(1.1f, 2.3f, 4), 0.26f, glassDark);
    keep.always += window.at(-5.6f, 14.3f, front).repeated(5, {2.8f, 0, 0}).around(2) +
                   window.at(-2.4f, 9.6f, front).repeated(3, {2.4f, 0, 0}).around(2);
    keep.always += window.at(0, 9.6f, 10).repeated(2, {0, 4.7f, 0}).turned(0, 90, 0).mirrored() +
                   banner(2, 7).at(5.6f, 12.8f, front + 0.15f).mirrored();
    keep.always +=
        (extrudeZ(arch(3.4f, 4.6f), 0.2f, walnut) + voussoirs(3.4f, 4.6f, random) + slab(0.08f, 4.5f, 0.26f, soot))
            .at(0, terrace, front);
    keep.close += slab(3.3f, 0.14f, 0.26f, soot).at(0, terrace + 0.8f, front).repeated(2, {0, 1.6f, 0}) +
                  sconce().at(3.1f, terrace + 2.6f, front).mirrored();

    // The terrace fills z = 6 to 11. The flight starts at 15 and is turned to climb 4 m back
    // towards the keep, so its top meets the terrace edge at y = 2.
    keep += masonry({20, terrace, 5}, random).at(0, 0, front + 2.5f) +
            stairs(6, terrace, 4).turned(180).at(0, 0, front + 9);
    // A fixed seed gives each keep the same paving and takes no draw from random.
    keep.always += flagging(20, 5, Random(1)).at(0, terrace, front + 2.5f);
    // The two parapets run from x = 3.15 outwards, which leaves 6.3 m free for the 6 m flight.
    keep.build(Surface::concrete, slab(6.9f, 0.8f, 0.5f, ashlar, 0.05f).at(6.6f, terrace, front + 4.8f).mirrored());
    return keep;
}

Piece tunnelPortal(Random& random) {
    constexpr float depth = 14, opening = 8, clearance = 7, width = 26, height = 10;
    const Mesh bore = archway({width, height, depth}, opening, clearance, ashlar.shade(0.85f)).at(0, 0, -depth / 2);
    Piece portal;
    // The bore is already shifted so that its mouth is at z = 0; the test depends on that. Corners
    // more than 1 m inside drop to a tenth of their brightness, and the black slab below closes
    // the far end.
    portal.build(Surface::concrete, bore.withCorners([](Corner& corner) {
        corner.colour = corner.colour.shade(corner.position.z < -1 ? 0.1f : 1);
    }));
    portal.build(Surface::concrete, slab(opening + 1, clearance + 1, 0.3f, black).at(0, -0.2f, -depth));
    portal.always += voussoirs(opening, clearance, random) +
                     slab(width + 0.6f, 0.6f, 1.2f, stoneLight).at(0, height, 0) +
                     blockwork(width, clearance + 0.7f, height, random);
    portal.always += blockwork(8.9f, 0, clearance + 0.7f, random).at(8.55f, 0, 0).mirrored() +
                     banner(1.8f, 4.5f).at(7.5f, 8.5f, 0).mirrored();
    // The rocks sink towards the sides, from 12.5 at x = -4 to 10.25 at x = -13, so the hill falls
    // away from the portal.
    for (float x : {-13.f, -4.f, 5.f, 14.f})
        portal.always += rock({17, 13, 16}, mix(stone, stoneDark, 0.6f), random.below(99), 18)
                             .at(x, height + 3.5f - std::abs(x) * 0.25f, -9);
    return portal;
}

Piece oldCannon() {
    Piece cannon;
    // The barrel is tilted while still centred on the origin, so it pivots about its middle and
    // the muzzle at +z rises.
    cannon.close += lathe({{0.1, -0.95}, {0.26, -0.7}, {0.17, 1.3}, {0.23, 1.45}}, gunBlack, 7)
                        .alongZ()
                        .turned(-8, 0, 0)
                        .at(0, 0.9f, 0);
    cannon.close += (extrudeX({{-1.3, 0.1}, {0.6, 0.2}, {0.5, 0.85}, {-0.3, 0.8}}, 0.14f, walnut).at(0.3f, 0, 0) +
                     cylinder(0.5f, 0.12f, woodDark, 9).alongX().at(0.48f, 0.5f, 0.2f))
                        .mirrored();
    cannon.block(Surface::metal, slab(1, 1, 2, {}));
    return cannon;
}

} // namespace art
