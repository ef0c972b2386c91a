/*
 * Builds the field works of a military camp, from sandbags and wire to towers and a bunker. Parts
 * are modelled about the origin, then copied by mirroring, repeating or turning around the
 * vertical axis, so an offset applied before the copy shapes the whole piece. Where fine detail
 * goes into `close`, some pieces give `distant` a plain outline and hand the same or a similar
 * shape to `block`. The sandbag pieces seed their own Random and come out the same on each call.
 */
#include "places/parts/defences.h"

#include "places/parts/stores.h"

namespace art {
using namespace palette;

namespace {

constexpr int bagRows = 5;
// The spacing of bags, not their size: a bag is about 0.81 long and 0.26 high, so neighbours sink
// into one another and leave few chinks.
constexpr float bagLength = 0.7f, bagHeight = 0.2f;

Mesh bag(Random& random) {
    const auto ring = [](float y, float size) {
        Points points;
        for (Vec2 p : {Vec2{0.39, 0}, {0.29, 0.25}, {-0.29, 0.25}, {-0.39, 0}, {-0.29, -0.25}, {0.29, -0.25}})
            points.push_back({p.x * size, y, p.y * size});
        return points;
    };
    const Colour colour = mix(sandbag, canvas, random.between(0, 0.6f));
    const Vec3 tilt{random.within(4), random.within(7), random.within(3)};
    // The middle ring is the widest, which makes the bag bulge. The bottom face goes before the
    // tilt, while it still points straight down.
    return without(loft({ring(-0.03f, 0.86f), ring(0.1f, 1.04f), ring(0.23f, 0.84f)}, colour), {0, -1, 0})
        .turnedAbout({}, tilt);
}

} // namespace

Piece sandbagWall() {
    Random random(2);
    Piece wall;
    for (int row = 0; row < bagRows; ++row) {
        // Gives rows of 4, 3, 4, 3 and 3 bags. Centring each row staggers a 3 by half a bag over a
        // 4.
        const int count = 4 - (row % 2 || row == bagRows - 1);
        // The top row has as many bags as the one below and would line up with it, so it is pushed
        // 0.3 to one side: its bags sit at x = -1, -0.3 and 0.4.
        for (int i = 0; i < count; ++i)
            wall.close += bag(random).at((i - (count - 1) / 2.f) * bagLength - (row == 4) * 0.3f, row * bagHeight, 0);
    }
    // A dark core that closes the view through chinks between the bags.
    wall.close += slab(2, 0.85f, 0.26f, sandbag.shade(0.6f));
    wall.distant += taperedBox({2.8f, 1, 0.5f}, {2.3f, 0.4f}, sandbag.shade(0.8f)).grounded();
    wall.block(Surface::concrete, slab(2.7f, 1, 0.45f, sandbag));
    return wall;
}

Piece sandbagNest() {
    constexpr float radius = 1.8f, step = 22;
    Random random(3);
    Piece nest;
    // One row fewer than the wall. At radius 1.8, 22 degrees is about 0.69 m of arc, close to
    // `bagLength`; a new radius needs a new step.
    for (int row = 0; row < bagRows - 1; ++row) {
        // Ten bags reach 99 degrees to either side, nine reach 88, so the joints are staggered and
        // the back stays open.
        const int count = 10 - row % 2;
        for (int i = 0; i < count; ++i)
            nest.close += bag(random).at(0, row * bagHeight, radius).turned(0, (i - (count - 1) / 2.f) * step, 0);
    }
    // A side 1.9 wide at this radius covers about 58 degrees, so sides 54 or 55 degrees apart
    // overlap slightly and leave no slit.
    for (float angle : {-82.f, -27.f, 27.f, 82.f}) {
        const Mesh side = slab(1.9f, 0.82f, 0.45f, sandbag.shade(0.8f)).at(0, 0, radius - 0.08f).turned(0, angle, 0);
        // The smaller angle pulls the dark lining in from the ends, so that it stops at about 99
        // degrees, behind the last bags.
        nest.close += slab(1.6f, 0.68f, 0.16f, sandbag.shade(0.6f)).at(0, 0, radius - 0.12f).turned(0, angle * 0.9f, 0);
        nest.distant += side;
        nest.block(Surface::concrete, side);
    }
    return nest;
}

Piece roadBlock() {
    const Outline section{{-0.38, 0}, {0.38, 0},  {0.38, 0.18},  {0.16, 0.42},
                          {0.12, 1},  {-0.12, 1}, {-0.16, 0.42}, {-0.38, 0.18}};
    Piece piece;
    piece.close += extrudeX(section, 2.4f, concrete, 0.03f);
    for (int i = 0; i < 6; ++i) {
        const float x = -1.1f + i * 0.34f;
        // The z values follow the sloping face 1 cm in front of it: at y = 0.62 the section is
        // 0.146 deep, hence 0.156. A change to the section has to be carried over here.
        piece.close +=
            polygon(
                {{x, 0.62f, 0.156f}, {x + 0.34f, 0.62f, 0.156f}, {x + 0.5f, 0.88f, 0.138f}, {x + 0.16f, 0.88f, 0.138f}},
                i % 2 ? soot : yellow)
                .around(2);
    }
    const Mesh outline = taperedBox({2.4f, 1, 0.6f}, {2.4f, 0.26f}, concrete).grounded();
    piece.distant += outline;
    piece.block(Surface::concrete, outline);
    return piece;
}

Piece gabions() {
    Mesh basket = slab(1.17f, 1.3f, 1.17f, khaki, 0.07f) + cone(0.7f, 0.2f, 0.14f, dirt, 4).at(0, 1.36f, 0);
    // The basket's sides lie at 0.585, so the wires stand 1 cm proud of them.
    basket += (facing({-0.3f, 0}, {-0.28f, 1.25f}, 0.595f, fieldGrey).repeated(3, {0.29f, 0, 0}) +
               facing({-0.55f, 0.3f}, {0.55f, 0.32f}, 0.595f, fieldGrey).repeated(4, {0, 0.3f, 0}))
                  .around(4);
    Piece row;
    row.detail(Surface::concrete, basket.at(-1.2f, 0, 0).repeated(3, {1.2f, 0, 0}).mottled(0.03f), khaki);
    return row;
}

Piece tankTrap() {
    // The shift of 0.07 is half the beam's width. It sets each girder beside the vertical axis, so
    // the three pass one another like a pinwheel instead of sharing a centre line.
    const Mesh girder =
        beam({0, -0.05f, -0.8f}, {0, 1.15f, 0.8f}, {0.14f, 0.14f}, mix(rust, gunmetal, 0.55f)).at(0.07f, 0, 0);
    Piece trap;
    trap.build(Surface::metal, girder.around(3));
    return trap;
}

Piece barbedWire() {
    Points coil;
    // Six points a turn make six turns over 3 m; the 37th point ends the last one. The coil's
    // lowest point is 0.03 above the ground.
    for (int i = 0; i <= 36; ++i)
        coil.push_back({-1.5f + i / 12.f, 0.45f + 0.42f * cosDegrees(i * 60), 0.42f * sinDegrees(i * 60)});
    Piece wire = trimming(sweep(coil, {0.016f}, gunmetal, 3));
    // The half turn followed by the mirror gives two crossed stakes at each end.
    wire.close += strut({1.3f, 0, -0.5f}, {1.3f, 1.1f, 0.4f}, 0.08f, driftwood).around(2).mirrored();
    wire.block(Surface::barrier, slab(3, 1.2f, 0.7f, steel));
    return wire;
}

Piece wireFence() {
    Piece fence;
    // Only the end at x = -2 has a post, so panels set end to end every 4 m don't double it.
    fence.always += strut({-2, -0.2f, 0}, {-2, 2.5f, 0}, 0.12f, concrete);
    fence.close += strut({-2, 2.45f, 0}, {-2, 2.9f, 0.35f}, 0.08f, concrete);
    // The single top wire runs at z = 0.32, where the slanted arm is at that height.
    Mesh wires = facing({-2, 0.3f}, {2, 0.325f}, 0, gunmetal).repeated(6, {0, 0.42f, 0}) +
                 facing({-2, 2.85f}, {2, 2.875f}, 0.32f, gunmetal);
    wires += polygon({{-2, 0.3f, 0}, {2, 2.4f, 0}, {2, 2.43f, 0}, {-2, 0.33f, 0}}, gunmetal).mirrored();
    fence.close += wires.twoSided();
    fence.block(Surface::barrier, slab(4, 2.8f, 0.2f, steel));
    return fence;
}

Piece watchtower() {
    constexpr float deck = 4;
    Piece tower;
    tower.build(Surface::wood, strut({1.6f, -0.4f, 1.6f}, {1.3f, deck, 1.3f}, 0.22f, woodDark).around(4));
    tower.build(Surface::wood, slab(3.2f, 0.16f, 3.2f, wood).at(0, deck - 0.16f, 0));
    tower.always += strut({1.45f, deck, 1.45f}, {1.45f, deck + 2.5f, 1.45f}, 0.13f, woodDark).around(4);
    // The roof is centred on its height, so its lower edge is at deck + 2.475 and hides the tops
    // of the posts.
    tower.always += taperedBox({4, 0.75f, 4}, {0.4f, 0.4f}, olive).at(0, deck + 2.85f, 0);
    // The ends follow the legs' lean: a leg stands at about 1.54 out at y = 0.5 and 1.33 out at y
    // = 3.6.
    tower.always += strut({-1.55f, 0.5f, 1.55f}, {1.33f, deck - 0.4f, 1.33f}, 0.11f, wood).mirrored().around(4);
    // No boards at 180 degrees, where the ladder comes up.
    for (float yaw : {0.f, 90.f, 270.f}) {
        tower.always += slab(3, 0.27f, 0.06f, wood)
                            .at(0, deck + 0.02f, 1.53f)
                            .repeated(3, {0, 0.31f, 0})
                            .mottled(0.1f)
                            .turned(0, yaw, 0);
        tower.block(Surface::wood, slab(3, 0.9f, 0.08f, wood).at(0, deck, 1.53f).turned(0, yaw, 0));
    }
    tower.close += ladderMesh(deck + 0.9f, wood).at(0, 0, -1.68f);
    return tower;
}

Piece tent() {
    const Outline section{{-2.3, 0}, {2.3, 0}, {2.1, 1.6}, {0, 2.9}, {-2.1, 1.6}};
    Piece piece;
    piece.build(Surface::wood, extrudeZ(section, 6, olive.shade(1.1f)));
    // Half of the fly, from the ridge to one eave; the mirror adds the other slope. Panels 2.08
    // long every 2.12 leave 4 cm seams and overhang each end by 0.16.
    const Outline fly{{0, 3}, {2.4, 1.52}, {2.4, 1.36}, {2.34, 1.46}, {0, 2.9}};
    piece.always +=
        extrudeZ(fly, 2.08f, canvas).at(0, 0.02f, -2.12f).repeated(3, {0, 0, 2.12f}).mottled(0.05f).mirrored();
    piece.always += polygon({{-0.8f, 0, 3.02f}, {0.8f, 0, 3.02f}, {0.1f, 2.2f, 3.02f}, {-0.1f, 2.2f, 3.02f}}, soot);
    piece.close += taperedTube({0.1f, 2.2f, 3.04f}, {0.9f, 0, 3.08f}, 0.05f, 0.16f, canvas, 4).mirrored();
    piece.close += strut({2.35f, 1.5f, -3}, {3.3f, 0, -3}, 0.025f, sandbag).repeated(4, {0, 0, 2}).mirrored();
    return piece;
}

Piece camouflageNet() {
    constexpr int cells = 8;
    // A knot depends only on its grid position, so cells that share one compute the same point and
    // the net holds together.
    const auto knot = [](int x, int z) {
        const bool pole = (x == 0 || x == cells) && z % 4 == 0;
        // Highest along the middle and lowest halfway between rows of poles: before the noise, x =
        // 4 gives 3.9 at z = 0 and 3.55 at z = 2. Knots at poles are fixed at 3.3, just under the
        // pole tops.
        const float y = 3.9f - 0.045f * (x - 4) * (x - 4) - 0.35f * sinDegrees(z * 45) * sinDegrees(z * 45) +
                        0.1f * latticeNoise(x, z);
        return Vec3{x - 4.f, pole ? 3.3f : y, z - 4.f};
    };
    Piece net;
    for (int x = 0; x < cells; ++x)
        for (int z = 0; z < cells; ++z) {
            const float patch = noise(x * 0.6f, z * 0.6f, 5);
            const Colour colour = patch > 0.25f ? khaki : patch > -0.25f ? olive : oliveDark;
            net.always += polygon({knot(x, z), knot(x, z + 1), knot(x + 1, z + 1)}, colour).twoSided();
            // Leaving out the second triangle of some cells makes the holes.
            if (latticeNoise(x, z, 7) < 0.5f)
                net.always += polygon({knot(x, z), knot(x + 1, z + 1), knot(x + 1, z)}, colour).twoSided();
        }
    net.build(Surface::wood, strut({4, -0.3f, -4}, {4, 3.4f, -4}, 0.1f, woodDark).repeated(3, {0, 0, 4}).mirrored());
    return net;
}

Piece guardPost() {
    Piece post;
    post.build(Surface::concrete, slab(2.4f, 2.9f, 2.4f, plaster).at(0, -0.3f, 0));
    post.always +=
        slab(2.46f, 1.2f, 2.46f, olive).at(0, -0.3f, 0) + slab(3.1f, 0.16f, 3.1f, oliveDark, 0.04f).at(0, 2.6f, 0);
    post.always += facing({0.05f, 1.25f}, {0.95f, 2.1f}, 1.22f, glassDark).mirrored().around(4);
    post.close += slab(2.1f, 0.07f, 0.14f, oliveDark).at(0, 1.18f, 1.24f).around(4);
    post.build(Surface::metal, slab(0.4f, 1.2f, 0.4f, gunmetal).at(2, 0, 0));
    // Modelled level with its pivot at the origin, so that the turn of 68 degrees swings it about
    // the pivot before it is moved to the post. The tip, 5.3 out, ends about 6 m up.
    Mesh pole = box({0.6f, 0.35f, 0.3f}, concrete).at(-0.6f, 0, 0);
    for (int i = 0; i < 8; ++i)
        pole += strut({i * 0.7f - 0.3f, 0, 0}, {i * 0.7f + 0.4f, 0, 0}, 0.13f, i % 2 ? soot : yellow);
    post.always += pole.turned(0, 0, 68).at(2, 1.1f, 0.3f);
    return post;
}

Piece bunker() {
    Piece piece;
    piece.build(Surface::concrete, lathe({{3.4, -1}, {3, 1.25}}, concrete, 8).mottled(0.04f));
    // A black core that shows as a dark slot between the wall's top at 1.25 and the roof's lower
    // edge at 1.65; the piers below divide it.
    piece.build(Surface::concrete, column(2.6f, 0.5f, black).at(0, 1.2f, 0));
    piece.build(Surface::concrete, lathe({{3.15, 1.65}, {3.2, 2.1}, {2.6, 2.5}}, concrete, 8).mottled(0.04f));
    piece.always += slab(0.9f, 0.45f, 0.5f, concrete).at(0, 1.22f, 2.66f).turned(0, 22.5f, 0).around(8);
    piece.always += cone(2.5f, 1.1f, 0.3f, scrub, 8).at(0, 2.62f, 0).mottled(0.08f);
    piece.close += column(0.12f, 0.9f, rust, 5).at(0.8f, 2.5f, -0.6f);
    return piece;
}

Piece floodlight() {
    Piece mast;
    mast.build(Surface::metal, strut({0, -0.3f, 0}, {0, 7, 0}, 0.18f, fieldGrey));
    const Mesh lamp =
        box({0.6f, 0.45f, 0.3f}, gunmetal) + facing({-0.25f, -0.18f}, {0.25f, 0.18f}, 0.16f, lampLight).glowing();
    // Tilted down about its own centre before it is moved out to the arm.
    mast.always += strut({-0.8f, 6.8f, 0}, {0.8f, 6.8f, 0}, 0.1f, fieldGrey) +
                   lamp.turned(25, 0, 0).at(0.55f, 7, 0.15f).mirrored();
    return mast;
}

Piece flagpole(float height) {
    Piece pole;
    pole.build(Surface::metal, column(0.07f, height, chrome, 5));
    // `along` counts half metres from the pole. The droop grows with its square, to 0.375 at the
    // free end, and both droop and wave are zero at the pole, where the cloth is fixed.
    const auto cloth = [&](float along, float drop) {
        return Vec3{along * 0.5f, height - 0.1f - drop - along * along * 0.015f, 0.16f * sinDegrees(along * 100)};
    };
    for (float i = 0; i < 5; ++i)
        for (float band = 0; band < 3; ++band) {
            const float top = band * 0.5f, bottom = top + 0.5f;
            pole.always += polygon({cloth(i, top), cloth(i + 1, top), cloth(i + 1, bottom), cloth(i, bottom)},
                                   band == 1 ? ochre : navy)
                               .twoSided();
        }
    return pole;
}

Mesh lattice(float height, float footWidth, float topWidth, int storeys, Colour colour, Colour alternate) {
    // A corner of the face at +z. With height 20, widths 4 and 2 and four storeys, storey 1 lies
    // at t = 0.25: 5 up and 1.75 out.
    const auto leg = [&](int storey, float side) {
        const float t = static_cast<float>(storey) / storeys, half = mix(footWidth, topWidth, t) / 2;
        return Vec3{side * half, height * t, half};
    };
    Mesh face;
    for (int i = 0; i < storeys; ++i) {
        const Colour paint = i % 2 ? alternate : colour;
        const float side = i % 2 ? 1 : -1;
        // Only the leg at +1 is drawn, because the four turned copies supply each corner once. The
        // diagonals swap sides by storey and so join into one zigzag.
        face += strut(leg(i, 1), leg(i + 1, 1), 0.12f, paint) + strut(leg(i, side), leg(i + 1, -side), 0.06f, paint) +
                strut(leg(i + 1, -1), leg(i + 1, 1), 0.06f, paint);
    }
    return face.around(4);
}

} // namespace art
