/*
 * Builds the houses, farm buildings, mills, chapel, bridge and lookout of the countryside.
 * `pitchedRoof` tops the cottage, barn, cabin, shed and chapel; the other helpers dress a wall
 * that faces +z, which `onEverySide` or a turn then carries to its place. Bodies collide as plain
 * boxes, prisms or turned shapes, while boards, stones and beams are mostly extra geometry for the
 * near view. Thin layers sit a few centimetres apart in depth, because faces in one plane would
 * flicker. Functions that take a Random share its sequence with the caller, so the order of their
 * draws matters.
 */
#include "places/parts/rural.h"

#include <cmath>

#include "places/parts/fortifications.h"
#include "places/parts/nature.h"
#include "places/parts/stores.h"
#include "places/parts/walls.h"

namespace art {
using namespace palette;

namespace {

/// `side(width)`, which faces +z in the plane z = 0, on each side of a rectangle.
template <class Side>
Mesh onEverySide(Vec2 size, Side side) {
    Mesh mesh;
    // Odd turns swap the two sizes: a 10 by 6 rectangle gets widths 10, 6, 10 and 6 at distances
    // 3, 5, 3 and 5 from the middle. `side` is called afresh for each, so random detail differs
    // between walls.
    for (int i = 0; i < 4; ++i)
        mesh += side(i % 2 ? size.y : size.x).at(0, 0, (i % 2 ? size.x : size.y) / 2).turned(0, i * 90, 0);
    return mesh;
}

Mesh halfTimbering(float width, float foot, float top) {
    // Rails lie at 0.04, posts at 0.03 and corner braces at 0.035, so that none shares a plane
    // where they cross.
    Mesh frame = facing({-width / 2, foot}, {width / 2, foot + 0.26f}, 0.04f, woodDark) +
                 facing({-width / 2, top - 0.3f}, {width / 2, top}, 0.04f, woodDark);
    const int bays = bayCount(width);
    // One post more than there are bays, with the outer two flush with the wall's ends. A width of
    // 8 in 4 bays puts them 1.95 apart, from -3.9 to 3.9.
    frame += facing({-0.1f, foot}, {0.1f, top}, 0.03f, woodDark)
                 .at(0.1f - width / 2, 0, 0)
                 .repeated(bays + 1, {(width - 0.2f) / bays, 0, 0});
    const float x = width / 2;
    return frame +
           polygon(
               {{x - 0.9f, foot, 0.035f}, {x - 0.7f, foot, 0.035f}, {x, top - 0.9f, 0.035f}, {x, top - 0.3f, 0.035f}},
               woodDark)
               .mirrored();
}

Mesh quoins(Vec2 size, float height) {
    Mesh stones;
    for (int row = 0; row * 0.5f < height - 0.4f; ++row) {
        // The two arms swap lengths of 0.7 and 0.4 from row to row, so long and short stones
        // interlock around the corner.
        const float x = row % 2 ? 0.7f : 0.4f, z = 1.1f - x;
        // The tint comes from noise on the row number, so it uses up no random draw.
        const Colour colour = stoneLight.shade(0.95f + 0.07f * latticeNoise(row, 1));
        const Mesh corner = (facing({-x, 0}, {0.03f, 0.46f}, 0.03f, colour) +
                             facing({-0.03f, 0}, {z, 0.46f}, 0.03f, colour).turned(0, 90, 0));
        // Mirroring gives the second front corner, and the half turn gives the two at the back.
        stones += corner.at(size.x / 2, row * 0.5f, size.y / 2).mirrored().around(2);
    }
    return stones;
}

Mesh archedWindow(float width, float height, Colour pane) {
    // The pane is thicker than its surround and so stands proud of it. The surround starts 0.1
    // lower and ends 0.2 higher.
    return extrudeZ(arch(width + 0.4f, height + 0.3f, 4), 0.1f, stoneLight).at(0, -0.1f, 0) +
           extrudeZ(arch(width, height, 4), 0.14f, pane);
}

Mesh firewood() {
    Mesh stack = slab(2.2f, 0.08f, 0.6f, slate).turned(14, 0, 0).at(0, 1.12f, 0.25f);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 7 - row % 2; ++i) {
            const Mesh billet = cylinder(0.15f, 0.4f, bark, 5).paintedBy([&](Vec3, Vec3 normal, Colour own) {
                return normal.y > 0.9f ? woodLight.shade(1 + 0.12f * latticeNoise(i, row)) : own;
            });
            // The end that will face the wall is dropped. Painting and dropping both go by the
            // vertical normal, so they must happen before `alongZ`.
            stack += without(billet, {0, -1, 0})
                         .alongZ()
                         .at(-0.84f + (i + row % 2 * 0.5f) * 0.28f, 0.14f + row * 0.25f, 0.2f);
        }
    return stack;
}

Mesh bracedDoor(float width, float height, Colour paint) {
    const float x = width / 2;
    // Fronts step outwards from the panel at 0.08 through the diagonals at 0.12 and the uprights
    // at 0.15 to the rails at 0.16, so overlapping timbers stay distinct.
    Mesh door = slab(width, height, 0.16f, paint) +
                strut({x - 0.1f, 0, 0.06f}, {x - 0.1f, height, 0.06f}, 0.18f, plaster).mirrored();
    door += strut({-x + 0.1f, 0.2f, 0.04f}, {x - 0.1f, height - 0.1f, 0.04f}, 0.16f, plaster).mirrored();
    return door + slab(width, 0.18f, 0.32f, plaster).repeated(2, {0, height - 0.1f, 0});
}

} // namespace

// The ridge runs along x and `size.y` is the depth across it; a caller that wants the gable in
// front swaps the sizes and turns the roof by 90 degrees. y = 0 is the top of the walls, so the
// overhanging eaves reach below it.
Piece pitchedRoof(Vec2 size, float rise, Colour tiles, Colour gable) {
    constexpr float overhang = 0.55f, thickness = 0.16f;
    const float run = size.y / 2 + overhang, width = size.x + 2 * overhang;
    // Height of the upper surface at a distance z from the ridge. With a depth of 8 and a rise of
    // 4, the eaves at z = 4.55 come out at -0.39.
    const auto over = [&](float z) { return rise * (1 - z / (size.y / 2)) + thickness; };
    // The prism under the slopes shows as the gable ends and is the roof's whole collider; the
    // overhang stops nothing.
    const Mesh loftSpace = extrudeX({{-size.y / 2, 0}, {size.y / 2, 0}, {0, rise}}, size.x, gable);
    Piece roof;
    roof.block(Surface::wood, loftSpace);
    roof.always += loftSpace;
    // One slope, doubled by the half turn. From afar it carries the tile colour itself, while from
    // nearby it is dark wood beneath separate tiles.
    const auto pitch = [&](Colour colour) {
        return extrudeX({{0, over(0)}, {run, over(run)}, {run, over(run) - 0.22f}, {0, over(0) - 0.22f}}, width, colour)
            .around(2);
    };
    roof.distant += pitch(tiles);
    roof.close += pitch(woodDark);
    // Rounded to whole courses and tiles, which are then stretched to fit. A run of 4.55 gives 7
    // courses of 0.65.
    const float courses = std::round(run / 0.62f), across = std::round(width / 1.7f);
    Mesh covering;
    for (float row = 0; row < courses; ++row) {
        // Each course runs 4 cm past its share and its lip is raised by 0.11, so it overlaps the
        // head of the next one down.
        const float high = run * row / courses, low = run * (row + 1) / courses + 0.04f, lip = over(low) + 0.11f;
        for (float i = 0; i < across; ++i) {
            const float left = width * (i / across - 0.5f), right = left + width / across;
            covering += polygon({{left, over(high) + 0.02f, high},
                                 {left, lip, low},
                                 {right, lip, low},
                                 {right, over(high) + 0.02f, high}},
                                tiles);
        }
        // Closes the step under the lip, so that one cannot look in beneath the tiles.
        covering += facing({-width / 2, lip - 0.12f}, {width / 2, lip}, low, tiles.shade(0.7f));
    }
    roof.close += covering.around(2).mottled(0.06f) +
                  box({width + 0.1f, 0.2f, 0.34f}, tiles.shade(0.8f)).at(0, over(0) + 0.04f, 0);
    return roof;
}

Mesh boarding(float width, float height, Colour colour, Random& random) {
    // Boards are about half a metre wide, rounded to a whole number: a width of 5.2 gives 10 of
    // 0.52. Each takes one draw, so a wall's width affects later random results.
    const float boards = std::round(width / 0.5f);
    Mesh wall;
    for (float i = 0; i < boards; ++i)
        wall += facing({width * (i / boards - 0.5f), 0}, {width * ((i + 1) / boards - 0.5f), height}, 0,
                       colour.shade(random.between(0.86f, 1.1f)));
    return wall;
}

Piece cottage(Vec2 size, int storeys, Random& random) {
    // Plaster is listed twice to make it twice as likely as each other colour.
    const Colour wall =
        random.pick({plaster, plaster, adobePale, mix(plaster, ochre, 0.45f), mix(plaster, adobeRose, 0.4f)});
    const Colour tiles = random.pick({terracotta, slate, brick, terracotta.shade(0.85f)});
    const float eaves = storeys * storeyHeight, rise = size.y * 0.42f;
    Piece house = shell(size, storeys, {wall, stone, random.pick({teal, blue, pineLight, walnut})}, random);
    house += pitchedRoof(size, rise, tiles, wood).at(0, eaves, 0);
    house.close += quoins(size, storeyHeight);
    // Timbering spans from the first floor to the eaves, a height that would be zero in a house of
    // one storey.
    if (storeys > 1)
        house.close += onEverySide(size, [&](float width) { return halfTimbering(width, storeyHeight, eaves); });
    const Mesh attic =
        slab(1, 1.1f, 0.1f, plaster) + slab(0.34f, 0.86f, 0.14f, glassDark).at(0.21f, 0.12f, 0).mirrored();
    house.close += attic.at(0, eaves + 0.6f, size.x / 2).turned(0, 90, 0).mirrored();
    const Mesh chimney = slab(0.9f, rise, 0.9f, stone) + slab(1.1f, 0.18f, 1.1f, stoneDark).at(0, rise, 0) +
                         column(0.18f, 0.5f, terracotta, 5).at(0, rise, 0);
    // The foot hides inside the roof, 0.9 above the eaves. As the stack is as tall as the roof's
    // rise, its top clears the ridge by the same 0.9.
    house.always += chimney.at(size.x * random.pick({-0.3f, 0.3f}), eaves + 0.9f, -0.7f);
    // A copy of the generator, so the plants outside can change without shifting the caller's
    // later draws.
    Random garden = random;
    house.close += firewood().at(size.y * 0.15f, 0, size.x / 2).turned(0, 90, 0) +
                   ivy({2, eaves}, garden.below(99)).at(size.y / 2 - 1.1f, 0, size.x / 2).turned(0, -90, 0);
    for (float x : {-size.x / 2, size.x / 2})
        house += bush(garden, mix(leaf, grassDark, 0.5f)).scaled(0.7f).at(x, 0, size.y / 2 + 0.3f);
    return house;
}

Piece barn(Vec2 size, Colour paint, Random& random) {
    constexpr float eaves = 5, plinth = 0.8f;
    const float rise = size.x * 0.38f, front = size.y / 2;
    // Sizes are swapped and the roof turned, so the ridge runs along z and a gable stands over the
    // front doors. The rise therefore depends on the barn's width.
    Piece barn =
        pitchedRoof({size.y, size.x}, rise, mix(slate, stone, 0.3f), paint.shade(0.9f)).turned(90).at(0, eaves, 0);
    // The body is one box for collisions and for the far view. From nearby it is replaced by four
    // sheets of boards.
    barn.block(Surface::wood, slab(size.x, eaves, size.y, paint));
    barn.always += slab(size.x + 0.2f, plinth + 0.5f, size.y + 0.2f, stone).at(0, -0.5f, 0);
    barn.distant += slab(size.x, eaves, size.y, paint);
    barn.close += onEverySide(size, [&](float width) {
        Mesh side = boarding(width, eaves - plinth, paint, random).at(0, plinth, 0) +
                    slab(width, 0.22f, 0.1f, plaster).at(0, eaves - 0.15f, 0);
        side += slab(0.26f, eaves - plinth, 0.1f, plaster).at(width / 2 - 0.1f, plinth, 0).mirrored();
        side += stonework(random, {width / 2 - 0.6f, 0.25f}, {0.6f, 0.26f}, 30, stoneLight).at(0, 0.4f, 0.1f);
        return side +
               (slab(1.1f, 1, 0.08f, plaster) + slab(0.38f, 0.76f, 0.12f, glassDark).at(0.23f, 0.12f, 0).mirrored())
                   .at(width * 0.36f, 2.2f, 0)
                   .mirrored();
    });
    // Each leaf is 2.1 wide with its middle at 1.06, which leaves a 2 cm gap between the two. The
    // half turn repeats the pair at the back.
    barn.always += bracedDoor(2.1f, 3.8f, paint.shade(0.75f)).at(1.06f, 0, front + 0.12f).mirrored().around(2);
    barn.close += (bracedDoor(1.5f, 1.6f, woodDark).at(0, eaves + 0.5f, front) +
                   beam({0, eaves + 2.7f, front}, {0, eaves + 2.7f, front + 1.3f}, {0.2f, 0.2f}, woodDark))
                      .around(2);
    // The turret starts 0.2 below the ridge, so that its square base straddles the slopes without
    // a gap.
    barn.always +=
        (slab(1.2f, 1.1f, 1.2f, plaster) + taperedBox({1.8f, 0.9f, 1.8f}, {0.05f, 0.05f}, slate).at(0, 1.55f, 0))
            .at(0, eaves + rise - 0.2f, 0);
    return barn;
}

Piece logCabin(Vec2 size, Random& random) {
    constexpr float eaves = 2.9f, course = 0.42f;
    Piece cabin = pitchedRoof(size, size.y * 0.36f, mix(pine, slate, 0.5f), wood).at(0, eaves, 0);
    // A core slightly smaller than the cabin serves as collider and far view, and closes any
    // chinks between the logs.
    cabin.build(Surface::wood, slab(size.x - 0.1f, eaves, size.y - 0.1f, bark));
    for (float y = 0.15f; y < eaves - 0.1f; y += course) {
        const Colour tone = mix(wood, walnut, random.between(0, 0.7f));
        cabin.close += log(size.x + 0.9f, 0.24f).tinted(tone, 0.6f).at(0, y, size.y / 2 - 0.1f).around(2);
        // Side logs lie half a course higher than those in front, so the ends, which stick out by
        // 0.45, cross at the corners without running through each other.
        cabin.close += log(size.y + 0.9f, 0.24f)
                           .tinted(tone, 0.6f)
                           .at(0, y + course / 2, size.x / 2 - 0.1f)
                           .turned(0, 90, 0)
                           .around(2);
    }
    const Mesh window =
        slab(1.3f, 1.1f, 0.4f, woodLight) + slab(0.48f, 0.86f, 0.44f, glassDark).at(0.28f, 0.12f, 0).mirrored();
    cabin.always += window.at(size.x * 0.3f, 1.1f, size.y / 2).mirrored().around(2);
    cabin.always += (slab(1.4f, 2.3f, 0.4f, woodLight) + slab(1.1f, 2.15f, 0.44f, pine)).at(0, 0, size.y / 2);
    cabin.always += taperedBox({1.3f, 6, 1.4f}, {0.8f, 0.8f}, stone).at(size.x / 2 + 0.2f, 2.8f, 0);
    return cabin;
}

Piece openShed(Vec2 size, Colour roof) {
    constexpr float eaves = 3.6f;
    Piece shed = pitchedRoof(size, size.y * 0.25f, roof, wood).at(0, eaves, 0);
    // Bays are at least 4 m wide, and `size.x` must be 4 or more to give one. A shed of 10 has 2
    // bays with posts at -4.8, 0 and 4.8.
    const int bays = static_cast<int>(size.x / 4);
    const Vec3 first{0.2f - size.x / 2, 0, size.y / 2 - 0.2f}, step{(size.x - 0.4f) / bays, 0, 0};
    shed.build(Surface::wood,
               strut({0, -0.3f, 0}, {0, eaves, 0}, 0.28f, woodDark).at(first).repeated(bays + 1, step).around(2));
    // Each bay gets a brace from both of its posts. These are repeated once per bay, the posts
    // once more than that.
    shed.close += (strut({0, 2.5f, 0}, {1, eaves, 0}, 0.14f, woodDark) +
                   strut({step.x, 2.5f, 0}, {step.x - 1, eaves, 0}, 0.14f, woodDark))
                      .at(first)
                      .repeated(bays, step)
                      .around(2);
    return shed;
}

Piece chapel(Random& random) {
    constexpr float eaves = 6, towerTop = 14, towerZ = 7;
    // A plastered block with a stone foot and corner stones, used for both nave and tower. The
    // foot reaches half a metre below ground.
    const auto rendered = [&](Vec2 size, float height) {
        Piece walls{slab(size.x + 0.3f, 1.6f, size.y + 0.3f, stone).at(0, -0.5f, 0), quoins(size, height)};
        walls.build(Surface::concrete, slab(size.x, height, size.y, plaster));
        walls.close += onEverySide(size, [&](float width) {
            return stonework(random, {width / 2 - 0.4f, 0.35f}, {0.6f, 0.3f}, 30, stoneLight).at(0, 0.55f, 0.15f);
        });
        return walls;
    };
    Piece nave = rendered({8, 14}, eaves) + pitchedRoof({14, 8}, 4.4f, slate, plaster).turned(90).at(0, eaves, 0);
    // Three windows are set out along x and then turned onto the long side. They end up at z =
    // -4.4, 0 and 4.4, which leaves -2.2 and 2.2 for the buttresses.
    nave.always +=
        archedWindow(1, 2.8f, glassDark).at(-4.4f, 2.2f, 4).repeated(3, {4.4f, 0, 0}).turned(0, 90, 0).mirrored();
    nave.always += taperedBox({1.4f, 4.4f, 0.7f}, {0.3f, 0.7f}, stoneLight, 0, {-0.5f, 0})
                       .at(4.6f, 2.1f, -2.2f)
                       .repeated(2, {0, 0, 4.4f})
                       .mirrored();

    Piece tower = rendered({4.5f, 4.5f}, towerTop);
    tower.always += slab(4.9f, 0.3f, 4.9f, stoneLight).at(0, 9.8f, 0).repeated(2, {0, 4, 0}) +
                    archedWindow(1.2f, 2.4f, soot).at(0, 10.7f, 2.25f).around(4);
    // Half of an eighth of a turn, 22.5 degrees, brings the flat sides of the spire parallel to
    // the walls.
    tower.always +=
        archedWindow(1.8f, 3.2f, walnut).at(0, 0, 2.4f) +
        lathe({{3.9, 0}, {2.3, 1.3}, {0, 9}}, mix(teal, slate, 0.45f), 8).turned(0, 22.5f, 0).at(0, towerTop + 0.1f, 0);
    tower.always += sphere(0.28f, brass, 5).at(0, towerTop + 9, 0) +
                    strut({0, towerTop + 9, 0}, {0, towerTop + 10.6f, 0}, 0.1f, brass) +
                    box({0.9f, 0.1f, 0.1f}, brass).at(0, towerTop + 10.1f, 0);
    // At 0.12 the hands lie just in front of the dark dial, whose face is at 0.1, and that in turn
    // stands proud of the brass rim at 0.07.
    const Mesh hands = facing({-0.04f, 0}, {0.04f, 0.7f}, 0.12f, brass) +
                       facing({-0.05f, 0}, {0.05f, 0.5f}, 0.12f, brass).turned(0, 0, 115);
    tower.close +=
        (cylinder(1, 0.14f, brass, 12).alongZ() + cylinder(0.86f, 0.2f, navy, 12).alongZ() + hands).at(0, 7.8f, 2.25f);
    // The nave then ends at z = 5 and the tower begins at 4.75, so the two overlap and leave no
    // gap.
    return nave.at(0, 0, -2) + tower.at(0, 0, towerZ);
}

// `water` is the water level relative to the ground floor, and should be below it. The stone base
// goes a metre deeper, so its lower edge stays out of sight.
Piece waterMill(float water, Random& random) {
    Piece mill = cottage({10, 9}, 2, random);
    mill.build(Surface::concrete, boxBetween({-5.2f, water - 1, -4.7f}, {5.2f, 0, 4.6f}, stone));
    mill.close += stonework(random, {4.6f, 1.2f}, {0.8f, 0.4f}, 60, stoneLight).at(0, -1.6f, 4.7f).turned(0, 180, 0);
    return mill;
}

Piece windmill() {
    constexpr float hub = windmillHub.y;
    Piece mill;
    mill.build(Surface::concrete,
               lathe({{3.7, -1}, {3.5, 1.4}}, stone, 10) + lathe({{3.35, 1.4}, {2.8, 6}, {2.3, 10.5}}, plaster, 10));
    mill.always += lathe({{2.8, 10.3}, {2.5, 12}, {1.4, 13.3}, {0, 13.9}}, brick, 10).mottled(0.05f) +
                   archedWindow(1.3f, 2.5f, teal).at(0, 0, 3.55f);
    // The windows lean back by 6 degrees to follow the taper of the walls, which narrow by about
    // 0.12 for each metre of height.
    mill.always += archedWindow(0.6f, 1.1f, glassDark).turned(-6, 0, 0).at(0, 6, 2.76f).around(5) +
                   tube({0, hub, 1}, {0, hub, 4.1f}, 0.3f, woodDark);
    return mill;
}

// Built with its axle upright, since `around` makes copies about the y axis, and laid along z at
// the end. The hub stays at the origin, so the wheel can be turned about it.
Mesh millWheel() {
    constexpr float radius = 3;
    Mesh wheel = pipe(radius, radius - 0.3f, 0.14f, woodDark, 12).at(0, -0.6f, 0).repeated(2, {0, 1.2f, 0}) +
                 cylinder(0.35f, 2.2f, gunmetal, 6);
    wheel += box({0.08f, 1.3f, 0.8f}, wood).at(0, 0, radius - 0.2f).around(12) +
             strut({0, -0.6f, 0}, {0, -0.6f, radius - 0.1f}, 0.16f, woodDark).around(6);
    return wheel.alongZ();
}

// The arm stands along y but has to be copied about z. It is tipped over, copied four times about
// y and tipped back.
Mesh millSails() {
    constexpr float length = 8.4f;
    Mesh arm =
        strut({}, {0, length, 0}, 0.22f, woodDark) + boxBetween({0.15f, 1.8f, -0.06f}, {1.7f, length, -0.02f}, bone);
    arm += strut({-0.3f, 1.8f, 0}, {1.8f, 1.8f, 0}, 0.09f, wood).repeated(6, {0, (length - 1.8f) / 5, 0});
    return arm.turned(-90, 0, 0).around(4).turned(90, 0, 0);
}

Piece silo() {
    Piece silo;
    silo.build(Surface::metal, column(2.6f, 11, mix(concrete, plaster, 0.4f), 12).mottled(0.03f));
    silo.always += lathe({{2.8, 11}, {2.2, 12.3}, {1, 13.1}, {0, 13.3}}, steel, 12);
    // The bands lose both their ends, which leaves the thin outer surface that can be seen.
    silo.close +=
        without(without(column(2.66f, 0.14f, rust, 12), {0, 1, 0}), {0, -1, 0}).at(0, 1.5f, 0).repeated(5, {0, 2, 0}) +
        ladderMesh(11, gunmetal).at(0, 0, 2.75f);
    return silo;
}

// The bridge runs along z from -18 to 18, with the river passing under it along x. Its side view
// is drawn once as an outline of z and y, arches included, and extruded to the full width, so the
// collider has real openings.
Piece stoneBridge(Random& random) {
    constexpr float half = 18, side = 4.3f, deck = 0.06f, bed = -4.5f;
    Outline flank{{half, bed}};
    Mesh archStones;
    // Centres go from high z to low, the way the outline travels along the bottom; another order
    // would make it cross itself.
    for (float centre : {8.f, 0.f, -8.f}) {
        const auto curve = [&](float angle, float out) {
            // A half ellipse with its feet at -3.2 and its crown at -0.9. `out` moves the point
            // outwards, which gives the arch stones their depth.
            return Vec2{centre + (3.1f + out) * cosDegrees(angle), -3.2f + (2.3f + out) * sinDegrees(angle)};
        };
        flank.push_back({centre + 3.1f, bed});
        for (float angle = 0; angle <= 180; angle += 22.5f) flank.push_back(curve(angle, 0));
        flank.push_back({centre - 3.1f, bed});
        // Eight stones to an arch, each stopping 1 degree short at both ends, which leaves joints
        // of 2 degrees.
        for (float angle = 0; angle < 180; angle += 22.5f)
            archStones += extrudeX({curve(angle + 1, -0.03f), curve(angle + 1, 0.6f), curve(angle + 21.5f, 0.6f),
                                    curve(angle + 21.5f, -0.03f)},
                                   0.3f, stoneLight.shade(random.between(0.92f, 1.08f)));
    }
    flank.insert(flank.end(), {{-half, bed}, {-half, 0}, {half, 0}});

    Piece bridge;
    bridge.build(Surface::concrete, extrudeX(flank, 2 * side + 0.5f, mix(stoneLight, dirt, 0.2f)));
    // The roadway is a `ground` surface, 6 cm above the stone body so that the two do not share a
    // plane.
    bridge.build(Surface::ground, lying({-side, -half}, {side, half}, deck, mix(stone, dirt, 0.5f)));
    bridge.build(Surface::concrete, slab(0.56f, 0.9f, 2 * half, stone).at(side, 0, 0).mirrored());
    bridge.always +=
        lathe({{1.2, bed}, {1.1, -1.4}, {0, -0.5}}, stoneLight, 4).at(side + 0.2f, 0, 4).mirrored().around(2);
    bridge.always += (slab(1.1f, 2.2f, 1.1f, stoneLight, 0.06f).at(0, -0.5f, 0) +
                      taperedBox({1.3f, 0.45f, 1.3f}, {0.2f, 0.2f}, stone).at(0, 1.9f, 0))
                         .at(side + 0.2f, 0, half)
                         .mirrored()
                         .around(2);
    bridge.close += archStones.at(side + 0.2f, 0, 0).mirrored() + slab(0.74f, 0.16f, 1.46f, stoneLight)
                                                                      .at(side, 0.9f, 0.75f - half)
                                                                      .repeated(24, {0, 0, 1.5f})
                                                                      .mirrored()
                                                                      .mottled(0.05f);
    const auto smallBlocks = [&](float width, float foot, float top) {
        // Blocks are built at twice the size and halved, to get smaller stones. The 6 added and
        // taken away again keeps both heights from going negative for a foot as low as -3; foot
        // and top come back to the values passed in.
        return blockwork(2 * width, 2 * foot + 6, 2 * top + 6, random).at(0, -6, 0).scaled(0.5f);
    };
    const Mesh facework =
        smallBlocks(2 * half, 0, 0.9f).at(0, 0, 0.29f).around(2) +
        (smallBlocks(2 * half, -0.7f, 0) + smallBlocks(6.2f, -3, -0.7f).at(14.9f, 0, 0).mirrored()).at(0, 0, 0.26f);
    bridge.close += facework.turned(0, 90, 0).at(side, 0, 0).mirrored();
    // The stones are made on an upright wall and tipped back by 90 degrees to pave the roadway.
    bridge.close += stonework(random, {side - 0.9f, half - 0.4f}, {0.9f, 0.6f}, 1400, mix(stone, dirt, 0.25f))
                        .turned(-90, 0, 0)
                        .at(0, deck, 0);
    return bridge;
}

Piece highSeat() {
    constexpr float floor = 3;
    Random random(5);
    Piece seat;
    // The legs spread from 1.1 at the top to 1.4 below ground. Legs and floor are the only
    // colliders; the rails and the ladder stop nothing.
    seat.build(Surface::wood, strut({1.4f, -0.6f, 1.4f}, {1.1f, floor + 2.4f, 1.1f}, 0.18f, bark).around(4) +
                                  slab(2.6f, 0.12f, 2.6f, wood).at(0, floor - 0.12f, 0));
    seat.always += strut({-1.35f, 0.4f, 1.35f}, {1.2f, floor - 0.3f, 1.2f}, 0.1f, driftwood).around(4) +
                   taperedBox({3.2f, 0.7f, 3.2f}, {3.2f, 0.05f}, mix(pine, slate, 0.5f)).at(0, floor + 2.7f, 0);
    // Leaves out 180 degrees, the back, where the ladder comes up. The boards are single sheets,
    // so they need both sides to be seen from the seat.
    for (float yaw : {0.f, 90.f, 270.f})
        seat.always += boarding(2.5f, 0.85f, wood, random).twoSided().at(0, floor, 1.28f).turned(0, yaw, 0);
    seat.close += ladderMesh(floor + 0.8f, wood).at(0, 0, -1.4f);
    return seat;
}

} // namespace art
