/*
 * Builds the pieces of an adobe town, from houses, walls and a gate to a domed hall, market
 * furniture and strings of cloth. A house is stacked from a shell, a flat roof and a frontage,
 * with one Finish passed through them so that their colours agree, and its front faces +z.
 * Symmetrical parts are modelled once and then multiplied by mirrored, around and repeated.
 * Variety comes from the caller's Random, which the builders advance as they draw, so an added or
 * moved draw changes what is built after it; adobeWall and townGate seed their own instead.
 */
#include "places/parts/adobe.h"

#include <algorithm>

#include "places/parts/bazaar.h"
#include "places/parts/defences.h"
#include "places/parts/stores.h"
#include "places/parts/walls.h"

namespace art {
using namespace palette;

namespace {

// Entries listed twice are twice as likely, so teal paint comes up 2 times in 5. The second colour
// is a paler version of the paint 3 times in 10, and otherwise a darker version of the wall.
Finish anyFinish(Random& random) {
    const Colour wall =
        random.pick({adobe, adobe, adobePale, adobePale, adobeRose, plaster, mix(ochre, adobePale, 0.45f)});
    const Colour paint = random.pick({teal, blue, teal, wood, palmLeaf});
    return {wall, random.chance(0.3f) ? mix(paint, plaster, 0.3f) : mix(wall, canyonDark, 0.35f), paint};
}

/// A flat roof at y = 0 inside a parapet with raised corners, and the ends of its beams.
Piece flatRoof(Vec2 size, Colour wall) {
    constexpr float parapet = 0.55f, thickness = 0.34f;
    const float x = size.x / 2, z = size.y / 2;
    const Colour coping = wall.shade(1.06f);
    Piece roof{lying({-x, -z}, {x, z}, 0.02f, mix(wall, sandDark, 0.5f))};
    roof.build(Surface::concrete,
               boxBetween({-x - 0.06f, 0, z - thickness}, {x + 0.06f, parapet, z + 0.06f}, coping).around(2));
    // The side strips run only between the front and back ones, so their two end faces would be
    // pressed against those and are dropped.
    roof.build(
        Surface::concrete,
        without(without(boxBetween({x - thickness, 0, thickness - z}, {x + 0.06f, parapet, z - thickness}, coping),
                        {0, 0, 1}),
                {0, 0, -1})
            .around(2));
    roof.always += without(taperedBox({0.7f, 0.4f, 0.7f}, {0.4f, 0.4f}, coping), {0, -1, 0})
                       .at(x - 0.29f, parapet + 0.2f, z - 0.29f)
                       .mirrored()
                       .around(2);
    // The row is centred by starting half its length to the left: a roof 12 wide gets 10 beams,
    // from -4.95 to 4.95 in steps of 1.1.
    const int beams = static_cast<int>(size.x / 1.15f);
    roof.close += without(box({0.16f, 0.16f, 0.5f}, woodDark), {0, 0, -1})
                      .at(-(beams - 1) * 0.55f, -0.25f, z + 0.22f)
                      .repeated(beams, {1.1f, 0, 0})
                      .around(2);
    return roof;
}

// The profile is drawn for a radius of 1 and then scaled, so a dome stands 1.3 times its radius
// high.
Mesh dome(float radius, Colour colour, int sides) {
    return lathe({{1, 0}, {1.03, 0.25}, {0.88, 0.6}, {0.55, 0.92}, {0.14, 1.12}, {0, 1.3}}, colour, sides)
        .scaled(radius);
}

Piece roofClutter(Vec2 size, const Finish& finish, Random& random) {
    // Large items stand 1.9 in from one side wall, which leaves the hut's 3.1 wide roof 0.35 from
    // the edge, just inside the 0.34 parapet. back is negative, so -back is the same distance from
    // the front. The dish or aerial goes to the opposite side, at -x, and stays clear of them.
    const float side = random.pick({-1.f, 1.f}), x = side * (size.x / 2 - 1.9f), back = 1.9f - size.y / 2;
    Piece clutter;
    switch (random.below(4)) {
        case 0:
            // The door lies at 1.42, just in front of the hut wall at 1.4; sharing the plane would
            // make the two flicker. Panels elsewhere are offset for the same reason.
            clutter +=
                (Piece{slab(2.8f, 2.3f, 2.8f, finish.wall) + facing({-0.45f, 0}, {0.45f, 1.9f}, 1.42f, finish.paint) +
                       slab(3.1f, 0.2f, 3.1f, finish.wall.shade(1.06f)).at(0, 2.3f, 0)})
                    .at(x, 0, back);
            break;
        case 1:
            clutter.always += (column(1.55f, 0.8f, finish.wall) + dome(1.5f, plaster, 8).at(0, 0.8f, 0)).at(x, 0, 0);
            break;
        case 2:
            clutter.always += awning(3, 3, dye(random), plaster).at(x, 2.9f, -back - 1.7f);
            clutter.always += (strut({1.45f, 0, -1.7f}, {1.45f, 2.9f, -1.7f}, 0.08f, woodDark) +
                               strut({1.45f, 0, 1.25f}, {1.45f, 2, 1.25f}, 0.08f, woodDark))
                                  .mirrored()
                                  .at(x, 0, -back);
            break;
        default:
            clutter.always += (strut({0.5f, 0, 0.5f}, {0.45f, 1, 0.45f}, 0.08f, rust).around(4) +
                               lathe({{0.75, 1}, {0.75, 2.1}, {0.15, 2.35}}, random.pick({steel, blue, white}), 8))
                                  .at(x, 0, -back);
    }
    // The dish is built before the choice below, so its angle is drawn from random even when the
    // aerial is used.
    const Mesh dish =
        lathe({{0.04, 0}, {0.5, 0.16}, {0.04, 0.06}}, white, 8).turned(60, random.within(60), 0).at(0, 1.3f, 0) +
        strut({}, {0, 1.3f, 0}, 0.05f, gunmetal);
    const Mesh aerial = strut({}, {0, 3, 0}, 0.04f, soot) +
                        strut({-0.45f, 2.3f, 0}, {0.45f, 2.3f, 0}, 0.03f, soot).repeated(3, {0, 0.27f, 0});
    clutter.close += (random.chance(0.5f) ? dish : aerial).at(-x, 0, size.y / 2 - 0.8f);
    return clutter;
}

Mesh balcony(float width, Colour paint) {
    const float x = width / 2;
    // Bars are counted as gaps, with one more bar than gaps. A width of 2.4 gives 8 gaps and 9
    // bars, 0.291 apart, the last ending flush with the rail. A width under 0.3 would leave no
    // gaps to divide by.
    const int bars = static_cast<int>(width / 0.3f);
    Mesh mesh = slab(width, 0.12f, 0.9f, wood).at(0, 0, 0.45f) +
                strut({x - 0.2f, -0.6f, 0}, {x - 0.2f, 0, 0.75f}, 0.1f, woodDark).mirrored();
    mesh += strut({-x, 0.95f, 0.86f}, {x, 0.95f, 0.86f}, 0.08f, paint) +
            strut({x - 0.04f, 0.95f, 0}, {x - 0.04f, 0.95f, 0.86f}, 0.08f, paint).mirrored();
    return mesh + facing({-x, 0.1f}, {0.07f - x, 0.95f}, 0.86f, paint)
                      .twoSided()
                      .repeated(bars + 1, {(width - 0.07f) / bars, 0, 0});
}

/// What hangs on and stands against a house's front wall, which is the plane z = 0.
Piece frontage(float width, int storeys, const Finish& finish, Random& random) {
    const auto anyBay = [&] { return bayCentre(width, random.below(bayCount(width))); };
    Piece front;
    if (random.chance(0.65f)) {
        const float x = anyBay();
        front.always += awning(2.7f, 1.5f, dye(random), plaster).at(x, 2.92f, 0);
        front.close += strut({1.3f, 1.8f, 0}, {1.3f, 2.46f, 1.45f}, 0.05f, woodDark).mirrored().at(x, 0, 0);
    }
    if (storeys > 1 && random.chance(0.7f))
        front.close += balcony(2.4f, finish.paint).at(anyBay(), storeyHeight + 0.35f, 0);
    if (storeys > 1)
        front.close += (box({0.7f, 0.5f, 0.4f}, white) + cylinder(0.19f, 0.42f, gunmetal, 6).alongZ())
                           .at(width / 2 - 0.55f, storeyHeight + 0.3f, 0.2f);
    front.close +=
        strut({0.25f - width / 2, 0, 0.06f}, {0.25f - width / 2, storeys * storeyHeight, 0.06f}, 0.09f, rust);
    // The two chances multiply: pots 36% of the time, sacks 24%, nothing 40%.
    if (random.chance(0.6f))
        front += (random.chance(0.6f) ? pots(random) : sacks(random))
                     .at(random.pick({0.5f - width / 2, width / 2 - 1}), 0, 0.45f);
    // Half a bay beyond the centre of the first bay, so posters hang on the wall between bays and
    // not where anyBay puts awnings and balconies. The rug takes the mirrored spot at -pier.
    const float pier = bayCentre(width, 0) + width / bayCount(width) / 2;
    if (random.chance(0.55f)) front.close += shopSign(random).at(0.6f - width / 2, 2.8f, 0);
    if (random.chance(0.6f)) front.close += posters(random).at(pier, 1.7f, 0);
    if (storeys > 1 && random.chance(0.5f))
        front.close += rug({0.9f, 1.6f}, random).at(-pier, storeyHeight + 1.7f, 0.04f);
    return front;
}

Piece houseOf(Vec2 size, int storeys, const Finish& finish, Random& random) {
    // The shell draws from random here, before the frontage does in the next statement; joining
    // the two would leave that order open.
    Piece house = shell(size, storeys, finish, random) + flatRoof(size, finish.wall).at(0, storeys * storeyHeight, 0);
    return house + frontage(size.x, storeys, finish, random).at(0, 0, size.y / 2);
}

/// Stepped teeth along x.
Mesh crenels(float width, Colour colour) {
    const int count = static_cast<int>(width / 1.1f);
    return without(taperedBox({0.7f, 0.6f, 0.4f}, {0.3f, 0.4f}, colour), {0, -1, 0})
        .at(-(count - 1) * 0.55f, 0.3f, 0)
        .repeated(count, {1.1f, 0, 0});
}

// Lifts the flat arch outline to depth z as a single face with no thickness, so z has to be a
// little in front of the wall behind it.
Mesh archPanel(float width, float height, float z, Colour colour) {
    Points points;
    for (Vec2 point : arch(width, height)) points.push_back({point.x, point.y, z});
    return polygon(points, colour);
}

Mesh hanging(Vec3 from, Vec3 to, float sag, float spacing, const std::function<Mesh(Vec3, Vec3, int)>& cloth) {
    Mesh line = cable(from, to, sag, 0.015f);
    const int count = static_cast<int>(length(to - from) / spacing);
    for (int i = 1; i + 1 < count; ++i)
        line += cloth(alongCable(from, to, sag, (i + 0.12f) / count), alongCable(from, to, sag, (i + 0.88f) / count), i)
                    .twoSided();
    return line;
}

} // namespace

Piece adobeHouse(Vec2 size, int storeys, Random& random) {
    const Finish finish = anyFinish(random);
    // Built in its own statement so that its draws come before those of the roof clutter.
    const Piece house = houseOf(size, storeys, finish, random);
    return house + roofClutter(size, finish, random).at(0, storeys * storeyHeight, 0);
}

// From the same random state this gives the same house as adobeHouse without the roof clutter, and
// so leaves random at an earlier point.
Piece bareAdobeHouse(Vec2 size, int storeys, Random& random) {
    return houseOf(size, storeys, anyFinish(random), random);
}

Piece ruinedHouse(Vec2 size, Random& random) {
    Piece ruin;
    for (int side = 0; side < 4; ++side) {
        const float half = (side % 2 ? size.y : size.x) / 2, depth = (side % 2 ? size.x : size.y) / 2;
        // Side 0, the front, stops after 40% of its width and leaves the ruin open. The others end
        // 0.41 short of the corner to make room for the next wall, which is 0.4 thick.
        const float end = side == 0 ? -half * 0.2f : half - 0.41f;
        Outline outline{{end, -0.5f}, {-half, -0.5f}};
        float height = random.between(2.6f, 3.8f);
        // Traces the broken top in six steps, each nearly level for three quarters of its length
        // and then sloping to the next height. The height may rise by up to 0.3 or fall by up to
        // 1, but not below 0.7: from 1.2, a draw of 0.9 would give 0.3 and is held at 0.7.
        for (float step = 0; step < 6; ++step) {
            outline.insert(outline.end(), {{mix(-half, end, step / 6), height},
                                           {mix(-half, end, (step + 0.75f) / 6), height - 0.06f}});
            height = std::max(0.7f, height - random.between(-0.3f, 1));
        }
        ruin.build(Surface::concrete,
                   extrudeZ(outline, 0.4f, adobePale).at(0, 0, depth - 0.2f).turned(0, side * 90, 0));
        ruin.close += stonework(random, {0.8f, 0.5f}, {0.44f, 0.2f}, 12, brick)
                          .at(1.3f - half, 0.9f, depth)
                          .turned(0, side * 90, 0);
    }
    ruin.build(Surface::concrete, rock({size.x * 0.6f, 1.6f, size.y * 0.55f}, sandDark, 3).at(-0.8f, -0.1f, -0.8f));
    for (int i = 0; i < 22; ++i) {
        const Vec3 spot{random.within(size.x * 0.6f), 0.06f, random.within(size.y * 0.65f)},
            angles{random.within(25), random.within(90), 0};
        ruin.close += box({0.5f, 0.22f, 0.28f}, i % 3 ? adobe : brick).turnedAbout({}, angles).at(spot);
    }
    ruin.close += strut({-1, 0.2f, 0}, {-1.6f, 2.8f, -size.y / 2}, 0.18f, soot).repeated(2, {1.3f, -0.3f, 0});
    return ruin;
}

// A section 4 long, from x = -2 to 2, with a post at the -2 end only, so that sections laid in a
// row have one post at each joint. The fixed seed gives walls of one height the same stonework.
Piece adobeWall(float height) {
    Random random(7);
    Piece wall;
    wall.always += (facing({-2, -0.8f}, {2, 0.7f}, 0.25f, mix(adobe, canyonDark, 0.3f)) +
                    facing({-2, 0.7f}, {2, height}, 0.25f, adobe))
                       .around(2);
    wall.always += slab(4, 0.16f, 0.64f, adobePale).at(0, height, 0) +
                   taperedBox({0.8f, height + 1.2f, 1}, {0.7f, 0.72f}, adobePale).at(-2, height / 2 - 0.2f, 0);
    wall.always += facing({-0.25f, -0.8f}, {0.25f, height}, 2, adobe).turned(0, 90, 0);
    wall.close += stonework(random, {1, height * 0.12f}, {0.44f, 0.2f}, 6, adobe.shade(0.82f))
                      .at(0.2f, height * 0.68f, 0.25f)
                      .around(2);
    // One plain slab stands for the faces, coping and post together. It runs from -0.8 up to
    // height + 0.16, the top of the coping, and reaches 0.3 past x = -2 to take in part of the
    // post.
    wall.block(Surface::concrete, slab(4.3f, height + 0.96f, 0.6f, adobe).at(-0.15f, -0.8f, 0));
    return wall;
}

Piece townGate(float opening) {
    // Height grows by half of any extra opening: an opening of 6 gives a gate 7.6 high with towers
    // at x = 5.3. The towers are 3.6 wide at the base, so their inner edges stay 0.5 clear of the
    // opening.
    const float height = opening * 0.5f + 4.6f, x = opening / 2 + 2.3f;
    Random random(5);
    Piece gate;
    gate.build(Surface::concrete, archway({opening + 2, height, 2}, opening, height - 1.7f, adobePale));
    gate.build(Surface::concrete,
               taperedBox({3.6f, height + 2.4f, 3.8f}, {2.9f, 3}, adobe).at(x, height / 2 + 0.4f, 0).mirrored());
    gate.always += (slab(3.3f, 0.35f, 3.3f, adobePale) + crenels(3.4f, adobePale).at(0, 0.35f, 1.4f).around(4))
                       .at(x, height + 1.6f, 0)
                       .mirrored();
    Mesh face = crenels(opening + 1.5f, adobePale).at(0, height, 0.8f) +
                slab(opening + 2, 0.4f, 0.1f, teal).at(0, height - 0.85f, 1.02f);
    // The tilt follows the lean of the tower's front, which goes in by 0.4 over its height; for an
    // opening of 6 that is 0.4 in 10, or about 2.3 degrees.
    face += archPanel(0.6f, 1.4f, 0, glassDark).turned(-2.4f, 0, 0).at(x, height - 1.2f, 1.68f).mirrored();
    const Outline ring = arch(opening + 0.4f, height - 1.5f, 12);
    // Joins point i - 1 to point i but leaves out the first and last segments of the outline. With
    // 15 points, i runs from 2 to 13 and lays 12 blocks in alternating colours.
    for (std::size_t i = 2; i + 1 < ring.size(); ++i)
        face += beam({ring[i - 1].x, ring[i - 1].y, 1}, {ring[i].x, ring[i].y, 1}, {0.2f, 0.55f},
                     i % 2 ? terracotta : plaster);
    gate.always += face.around(2);
    gate.close += stonework(random, {0.9f, 1.2f}, {0.5f, 0.24f}, 12, adobe.shade(0.82f))
                      .turned(-2.4f, 0, 0)
                      .at(x, 2.2f, 1.8f)
                      .mirrored()
                      .around(2);
    return gate;
}

Piece arcade(Colour colour) {
    Piece walk;
    // Four bays of 3.5 make up the length of 14, centred at -5.25, -1.75, 1.75 and 5.25. The
    // details below keep to that pitch: five bands on the piers from -7, and three diamonds
    // between the arches from -3.5.
    walk.build(Surface::concrete,
               archway({3.5f, 4, 0.5f}, 2.6f, 3.2f, colour).at(-5.25f, 0, 1.75f).repeated(4, {3.5f, 0, 0}));
    walk.build(Surface::concrete, slab(14.3f, 0.3f, 4.3f, colour.shade(1.05f)).at(0, 4, 0) +
                                      slab(14, 4.8f, 0.4f, colour).at(0, -0.8f, -1.8f));
    walk.always += crenels(14, colour).at(0, 4.3f, 1.85f) +
                   archPanel(1.4f, 2.5f, -1.58f, teal).at(-5.25f, 0, 0).repeated(4, {3.5f, 0, 0});
    walk.close += slab(1.02f, 0.18f, 0.64f, terracotta).at(-7, 1.8f, 1.75f).repeated(5, {3.5f, 0, 0});
    walk.close += polygon({{0, -0.25f, 0}, {0.25f, 0, 0}, {0, 0.25f, 0}, {-0.25f, 0, 0}}, teal)
                      .at(-3.5f, 3.35f, 2.02f)
                      .repeated(3, {3.5f, 0, 0});
    return walk;
}

Piece domedHall(Random& random) {
    constexpr float roof = 2 * storeyHeight;
    Piece hall = shell({24, 12}, 2, {plaster, mix(plaster, terracotta, 0.5f), teal}, random) +
                 flatRoof({24, 12}, plaster).at(0, roof, 0);
    hall.build(Surface::concrete, column(4.6f, 3.2f, plaster, 12).at(0, roof, -0.5f));
    hall.always += (dome(4.6f, teal, 12).mottled(0.06f) + cylinder(4.85f, 0.35f, ochre, 12) +
                    column(0.1f, 7.6f, brass, 4) + sphere(0.32f, brass, 6).at(0, 6.5f, 0))
                       .at(0, roof + 3.2f, -0.5f);
    // The drum has 12 flat sides, whose middles lie 4.6 * cos(15) = 4.44 from its axis, so windows
    // at 4.47 sit just outside them. The drum's sides and the number of windows have to change
    // together.
    hall.always += archPanel(0.9f, 1.6f, 4.47f, glassDark).around(12).at(0, roof + 1.1f, -0.5f);
    hall.always += (column(1.7f, 1.3f, plaster) + dome(1.7f, teal, 8).at(0, 1.3f, 0)).at(9.4f, roof, 3.4f).mirrored();

    // The porch is layered by depth: the back panel ends at z = 6.5, with the door panels at 6.53
    // and 6.56, and the arch ends at 8, with its trim at 8.02 and 8.04. Moving one layer means
    // moving those in front of it.
    hall.build(Surface::concrete, archway({7.6f, 8.6f, 1.8f}, 4.4f, 6.4f, adobePale).at(0, 0, 7.1f) +
                                      slab(7.5f, 8.5f, 0.4f, teal.shade(0.8f)).at(0, 0, 6.3f));
    hall.always += crenels(7.8f, adobePale).at(0, 8.6f, 7.8f) + archPanel(2.6f, 4, 6.53f, ochre) +
                   archPanel(2.2f, 3.8f, 6.56f, woodDark);
    hall.always +=
        facing({-3.3f, 7.1f}, {3.3f, 7.9f}, 8.02f, teal) + facing({2.7f, 0.9f}, {3.3f, 7.1f}, 8.02f, teal).mirrored();
    hall.close += polygon({{0, -0.3f, 0}, {0.3f, 0, 0}, {0, 0.3f, 0}, {-0.3f, 0, 0}}, plaster)
                      .at(-2.8f, 7.5f, 8.04f)
                      .repeated(8, {0.8f, 0, 0});
    hall.build(Surface::concrete, slab(9, 0.16f, 3.4f, stoneLight).at(0, 0, 7.7f));
    return hall;
}

Piece clockTower() {
    Piece tower;
    // The parts stack by fixed heights: the base reaches y = 5, the shaft 15, the belfry arches
    // 18.3 and the slab above them 18.6, where the dome starts.
    tower.build(Surface::concrete, taperedBox({4.6f, 5.8f, 4.6f}, {4.2f, 4.2f}, adobe).at(0, 2.1f, 0) +
                                       slab(3.9f, 10, 3.9f, adobePale).at(0, 5, 0));
    tower.always += slab(4.5f, 0.3f, 4.5f, terracotta).at(0, 5, 0).repeated(3, {0, 5, 0}) +
                    slab(4.3f, 0.3f, 4.3f, plaster).at(0, 18.3f, 0);
    // One side is modelled in full, clock hands included, and around(4) copies it, so the four
    // clocks show the same time.
    Mesh face = archway({3.5f, 3, 0.4f}, 1.9f, 2.4f, adobePale).at(0, 15.3f, 1.6f) +
                archPanel(0.7f, 1.8f, 1.97f, glassDark).at(0, 6.8f, 0);
    face += (cylinder(1.3f, 0.1f, teal, 12) + cylinder(1.08f, 0.16f, white, 12)).alongZ().at(0, 12.7f, 1.98f);
    face += strut({0, 12.7f, 2.06f}, {0.1f, 13.6f, 2.06f}, 0.1f, black) +
            strut({0, 12.7f, 2.06f}, {-0.55f, 12.4f, 2.06f}, 0.12f, black);
    tower.always += face.around(4) + dome(1.9f, teal, 8).at(0, 18.6f, 0) +
                    lathe({{0.6, 16.4}, {0.35, 17.2}, {0.05, 17.5}, {0.05, 18.3}}, brass, 6);
    return tower;
}

Piece fountain() {
    Piece piece;
    piece.build(Surface::concrete, pipe(3.1f, 2.65f, 0.9f, plaster).at(0, 0.3f, 0) +
                                       lathe({{0.7, 0}, {0.35, 1.4}, {1.3, 1.9}, {1.3, 2.05}}, plaster));
    // The water is 2.7 in radius and the basin's inside 2.65, so its edge is buried in the wall
    // and no gap shows.
    piece.build(Surface::water, column(2.7f, 0.55f, water));
    piece.always += pipe(3.2f, 2.58f, 0.12f, teal).at(0, 0.78f, 0) +
                    column(1.15f, 2.07f, water).scaled(1, 0.02f, 1).at(0, 2.03f, 0);
    piece.always +=
        lathe({{0.25, 2}, {0.15, 2.7}, {0.5, 2.95}, {0.1, 3.05}, {0, 3.5}}, plaster) + column(3.9f, 0.08f, stoneLight);
    return piece;
}

Piece well() {
    Piece piece;
    piece.always +=
        pipe(1.15f, 0.85f, 0.32f, stoneLight, 10).at(0, 0.14f, 0).repeated(3, {0, 0.32f, 0}).mottled(0.12f) +
        column(0.9f, 0.4f, glassDark);
    piece.close += strut({1, 0.9f, 0}, {1, 2.6f, 0}, 0.14f, woodDark).mirrored() +
                   tube({-1.25f, 2.3f, 0}, {1.25f, 2.3f, 0}, 0.09f, wood);
    piece.close +=
        strut({0, 2.3f, 0}, {0, 1.5f, 0}, 0.03f, sandbag) + cone(0.14f, 0.19f, 0.3f, steel, 6).at(0, 1.4f, 0);
    // A plain cylinder takes the place of the three hollow rings, up to about their top at 0.94.
    piece.block(Surface::concrete, column(1.15f, 0.95f, stone));
    return piece;
}

Piece marketStall(Random& random) {
    Piece stall{awning(3.4f, 2.6f, dye(random), plaster).at(0, 3.1f, -1.2f)};
    // The front posts are 2.34 high against 3.1 at the back, to follow the fall of the awning. A
    // change to its height or depth has to be carried over to them by hand.
    stall.always += (strut({1.6f, 0, -1.15f}, {1.6f, 3.1f, -1.15f}, 0.09f, woodDark) +
                     strut({1.6f, 0, 1.3f}, {1.6f, 2.34f, 1.3f}, 0.09f, woodDark))
                        .mirrored();
    stall.detail(Surface::wood,
                 slab(3, 0.26f, 1, wood).at(0, 0, 0.6f).repeated(3, {0, 0.27f, 0}).mottled(0.08f) +
                     slab(3.15f, 0.07f, 1.15f, woodLight).at(0, 0.8f, 0.6f),
                 wood);
    for (float x : {-1.f, 0.f, 1.f}) {
        const Colour goods = random.pick({orange, yellow, leaf, heather, terracotta});
        stall.close += slab(0.85f, 0.13f, 0.8f, woodLight).at(x, 0.87f, 0.65f);
        // One rock is repeated twice along each direction, giving four alike on a tray; the 0.02
        // offsets skew the grid a little.
        stall.close += rock({0.3f, 0.28f, 0.3f}, goods, random.below(99), 7)
                           .at(x - 0.18f, 1.07f, 0.48f)
                           .repeated(2, {0.35f, 0, 0.02f})
                           .repeated(2, {0.02f, 0, 0.33f});
    }
    const Mesh carpet = rug({1.2f, 1.9f}, random);
    stall.close += carpet.around(2).at(random.pick({-0.8f, 0.8f}), 2.1f, -1.15f);
    return stall + sacks(random).at(1.95f, 0, 0.3f);
}

Piece waterTower() {
    Piece tower{lattice(8, 4, 2.8f, 3, rust, rust)};
    tower.build(Surface::metal, lathe({{2.3, 8}, {2.3, 8.15}, {2, 8.15}, {2, 11.2}, {2.15, 11.2}, {0, 12.3}},
                                      mix(white, steel, 0.4f), 10));
    tower.always += cylinder(2.03f, 0.8f, teal, 10).at(0, 9.8f, 0) + column(0.16f, 8, gunmetal, 5);
    // These legs follow the corners of the lattice, from 4 wide at the ground to 2.8 at a height
    // of 8, so half of each is 2 and 1.4. Change them along with the lattice.
    tower.block(Surface::metal, strut({2, 0, 2}, {1.4f, 8, 1.4f}, 0.2f, rust).around(4));
    return tower;
}

Piece telegraphPole() {
    Piece pole;
    // The foot is sunk 0.5 into the ground, so that the pole still meets it on a slope.
    pole.build(Surface::wood, taperedTube({0, -0.5f, 0}, {0, 7.6f, 0}, 0.15f, 0.1f, bark, 5));
    pole.always += strut({-0.9f, 7, 0}, {0.9f, 7, 0}, 0.12f, bark);
    pole.close += column(0.06f, 0.2f, white, 4).at(0.75f, 7.05f, 0).mirrored() +
                  strut({0, 6.3f, 0}, {0.6f, 7, 0}, 0.05f, gunmetal).mirrored();
    return pole;
}

Mesh bunting(Vec3 from, Vec3 to) {
    constexpr std::array colours{teal, yellow, white, orange, blue};
    // Flags hang as triangles, their tips 0.5 below the middle of the top edge. Since hanging()
    // counts from 1, the first flag is yellow, and the colours come round again after five.
    return hanging(from, to, 0.9f, 0.6f, [&](Vec3 a, Vec3 b, int i) {
        return polygon({a, b, (a + b) / 2 - Vec3{0, 0.5f, 0}}, colours[i % colours.size()]);
    });
}

Mesh laundry(Vec3 from, Vec3 to, Random& random) {
    return hanging(from, to, 0.4f, 1, [&](Vec3 a, Vec3 b, int) {
        // Both lower corners use the same drop, so a cloth hangs with parallel sides. Its length,
        // from 0.6 to 1.2, is drawn afresh for each one.
        const Vec3 drop{0.05f, -random.between(0.6f, 1.2f), 0.05f};
        return polygon({a, b, b + drop, a + drop}, mix(dye(random), white, random.between(0.2f, 1)));
    });
}

} // namespace art
