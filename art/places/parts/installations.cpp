/*
 * Builds the structures of an airfield and its fuel depot, together with a jet and a lorry. The
 * arched buildings take their skins, ribs and end walls from one outline, so these fit each other
 * only when they are given the same size and number of facets. Painted bands, signs and glass are
 * separate layers set a few centimetres in front of the solid they belong to. Many parts are
 * modelled once at the origin and then moved, repeated and mirrored, and the order of those calls
 * decides where the copies land.
 */
#include "places/parts/installations.h"

#include <cmath>

#include "places/parts/defences.h"
#include "places/parts/stores.h"
#include "places/parts/walls.h"

namespace art {
using namespace palette;

namespace {

constexpr Colour tankWhite = mix(plaster, steel, 0.2f);

// The end faces are dropped because a hoop is either stacked on others or slipped round something
// solid.
Mesh hoop(float radius, float height, Colour colour, int sides) {
    return without(without(column(radius, height, colour, sides), {0, 1, 0}), {0, -1, 0});
}

// Half an ellipse, where size.x is the full width and size.y the height. For {6, 3.4}, a share of
// 0 gives (3, 0), 0.5 gives the crown at (0, 3.4) and 1 gives (-3, 0).
Vec2 onVault(Vec2 size, float share) {
    return {size.x / 2 * cosDegrees(180 * share), size.y * sinDegrees(180 * share)};
}

// Gives facets + 1 points, both feet included, from +x over the crown to -x. vault reads them in
// pairs, and hangar depends on the outline ending at -x.
Outline vaultOutline(Vec2 size, int facets) {
    Outline line;
    for (float i = 0; i <= facets; ++i) line.push_back(onVault(size, i / facets));
    return line;
}

/// A half-round skin of sheets along z, seen from outside.
Mesh vault(Vec2 size, float depth, int facets, int sheets, Colour colour) {
    const Outline line = vaultOutline(size, facets);
    const float sheet = depth / sheets;
    Mesh skin;
    for (int i = 0; i < facets; ++i)
        skin += polygon({{line[i].x, line[i].y, 0},
                         {line[i + 1].x, line[i + 1].y, 0},
                         {line[i + 1].x, line[i + 1].y, sheet},
                         {line[i].x, line[i].y, sheet}},
                        colour);
    // Mottling comes after the repeat; before it, each sheet would be a copy of the first.
    return skin.at(0, 0, -depth / 2).repeated(sheets, {0, 0, sheet}).mottled(0.05f);
}

// Follows the same corners as vault. With another number of facets the rib would cut through the
// skin or stand off it.
Mesh rib(Vec2 size, int facets, float thickness, Colour colour) {
    Points path;
    for (Vec2 p : vaultOutline(size, facets)) path.push_back({p.x, p.y, 0});
    return sweep(path, {thickness}, colour, 4);
}

Mesh railing(float length) {
    // A length of 9.8 gives 6 posts 1.63 apart. The length must be at least 1.5, since the count
    // is rounded down and then divided by. There is no post at the +x end: in a closed ring the
    // first post of the next side stands there.
    const int posts = static_cast<int>(length / 1.5f);
    return strut({-length / 2, 0, 0}, {-length / 2, 1, 0}, 0.06f, yellow).repeated(posts, {length / posts, 0, 0}) +
           strut({-length / 2, 0.55f, 0}, {length / 2, 0.55f, 0}, 0.05f, yellow).repeated(2, {0, 0.45f, 0});
}

/// Windows, girders and a painted band for the inside of a hangar's back wall, which faces +z.
Mesh workshopWall() {
    Mesh wall = facing({-11.6f, 0}, {11.6f, 1.6f}, 0.02f, olive.shade(1.3f)) +
                facing({-11.5f, 1.6f}, {11.5f, 1.85f}, 0.02f, yellow);
    wall += facing({-6.6f, 4.4f}, {-5.5f, 5.3f}, 0.03f, mix(glass, white, 0.55f))
                .glowing()
                .repeated(11, {1.21f, 0, 0})
                .repeated(2, {0, 1, 0});
    // The girders stop just below the hangar's roof, which is about 9.7 m high at x = 2.42 and 7.8
    // m at x = 7.3. A change in the size of the hangar has to be followed here.
    for (float x : {2.42f, 7.3f}) wall += slab(0.3f, x < 5 ? 9.6f : 7.8f, 0.4f, oliveDark).at(x, 0, 0).mirrored();
    wall += slab(0.8f, 2, 0.5f, blue, 0.03f).at(-6.4f, 0, 0.1f).repeated(4, {0.84f, 0, 0}) +
            slab(1.3f, 2.3f, 0.1f, oliveDark);
    return wall + slab(3.4f, 0.9f, 0.6f, orange, 0.04f).at(4.8f, 0, 0.1f) +
           slab(3.2f, 1.1f, 0.1f, woodLight).at(4.8f, 1.1f, 0);
}

// The layers lie at 0.02, 0.04 and 0.06, so each is clear of the one behind.
Mesh hazardSign() {
    return (facing({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.02f, soot) + facing({-0.43f, -0.43f}, {0.43f, 0.43f}, 0.04f, orange))
               .turned(0, 0, 45) +
           polygon({{0, -0.3f, 0.06f}, {0.2f, -0.1f, 0.06f}, {0.03f, 0.38f, 0.06f}, {-0.2f, -0.1f, 0.06f}}, soot);
}

} // namespace

Piece storageTank(float radius, float height, Colour band) {
    constexpr int sides = 16, strakes = 4;
    // Rust is strongest at the ground, at most 0.45, and fades out at 70% of the height. It reads
    // corner positions in the tank's own space, so it must be applied after a hoop has been moved
    // into place. Adding the radius to the noise gives tanks of different sizes different streaks.
    const auto streaked = [&](Corner& corner) {
        const Vec3 p = corner.position;
        corner.colour = mix(corner.colour, rust,
                            0.45f * smoothStep(0.1f, 0.8f, noise(p.x * 0.9f + radius, p.z * 0.9f, 3)) *
                                smoothStep(height * 0.7f, 0, p.y));
    };
    Piece tank;
    tank.block(Surface::metal, column(radius, height, {}, sides));
    // Stacked hoops give the wall corners at several heights, which the streaks need, as they are
    // coloured by corner. The band is the third hoop, from half to three quarters of the height.
    for (float i = 0; i < strakes; ++i)
        tank.always += hoop(radius, height / strakes, i == 2 ? band : tankWhite, sides)
                           .at(0, height * i / strakes, 0)
                           .mottled(0.025f)
                           .withCorners(streaked);
    tank.always +=
        lathe({{radius + 0.15f, height - 0.1f}, {radius + 0.15f, height + 0.1f}, {0.6f, height + 1.1f}}, steel, sides) +
        column(radius + 0.4f, 0.3f, concrete, sides);
    tank.close += hoop(radius + 0.05f, 0.08f, steel, sides)
                      .at(0, height / strakes, 0)
                      .repeated(strakes - 1, {0, height / strakes, 0});
    // 0.268 is the tangent of 15 degrees, so each rail is one side of a twelve-sided ring around
    // the given radius. Set 0.2 further in, the rails overlap slightly. The radius has to be about
    // 2.8 or more for railing to get its 1.5 m.
    tank.close += railing(2 * radius * 0.268f).at(0, height + 0.1f, radius - 0.2f).around(12) +
                  hazardSign().scaled(1.4f).at(0, height * 0.37f, radius + 0.05f).around(4);
    // A point on the outside stair: t runs from 0 at the ground to 1 at the rim while the angle
    // goes from 20 to 130 degrees, measured from +z towards +x.
    const auto winding = [&](float t, float out, float above) {
        return Vec3{(radius + out) * sinDegrees(20 + t * 110), height * t + above,
                    (radius + out) * cosDegrees(20 + t * 110)};
    };
    for (float i = 0; i < 10; ++i) {
        // i is a float, so these are fractions and not whole-number divisions. Ten straight pieces
        // of 11 degrees each follow the curve.
        const float from = i / 10, to = (i + 1) / 10;
        // The tread is 0.9 wide and centred 0.45 out, so its inner edge touches the tank. The rail
        // at 0.88 runs along the outer edge.
        tank.close += beam(winding(from, 0.45f, 0), winding(to, 0.45f, 0), {0.9f, 0.14f}, gunmetal);
        tank.close += strut(winding(from, 0.88f, 1), winding(to, 0.88f, 1), 0.06f, yellow) +
                      strut(winding(to, 0.88f, 0), winding(to, 0.88f, 1), 0.06f, yellow);
    }
    return tank;
}

Piece saddleTank() {
    Piece tank;
    tank.build(Surface::metal,
               lathe({{0.5, -4}, {1.25, -3.5}, {1.25, 3.5}, {0.5, 4}}, olive.shade(1.15f), 10).alongZ().at(0, 1.9f, 0));
    // The cradles reach up to y = 1.25 while the belly of the tank is at 0.65, so the tank rests
    // in them and not on top.
    tank.build(Surface::concrete, taperedBox({2.6f, 1.3f, 0.6f}, {2.1f, 0.5f}, concrete).at(0, 0.6f, 2.3f).around(2));
    tank.close += hoop(1.28f, 0.35f, yellow, 10).alongZ().at(0, 1.9f, 2.1f).around(2) +
                  column(0.4f, 0.35f, gunmetal).at(0, 3.05f, 0);
    tank.close += hazardSign().at(0, 1.9f, 1.25f).turned(0, 90, 0).around(2) +
                  sweep({{0, 1.6f, 3.9f}, {0, 1.5f, 4.4f}, {0, 0, 4.4f}}, {0.1f}, steel, 5);
    return tank;
}

Piece pipeRun() {
    Piece run;
    // Both pipes end flush at x = -3 and 3, so runs placed 6 m apart join up.
    run.always += tube({-3, 0.85f, -0.22f}, {3, 0.85f, -0.22f}, 0.2f, steel) +
                  tube({-3, 0.8f, 0.25f}, {3, 0.8f, 0.25f}, 0.15f, yellow);
    run.close += slab(0.3f, 0.66f, 1.1f, concrete).at(1.5f, 0, 0).mirrored() +
                 tube({-0.1f, 0.85f, -0.22f}, {0.1f, 0.85f, -0.22f}, 0.29f, gunmetal);
    run.close +=
        column(0.04f, 0.5f, gunmetal, 4).at(0, 0.9f, -0.22f) + torus(0.22f, 0.05f, orange, 7, 3).at(0, 1.4f, -0.22f);
    // One slab stands in for both pipes. It begins at y = 0.6, which leaves the space beneath them
    // open.
    run.block(Surface::metal, slab(6, 0.45f, 0.8f, {}).at(0, 0.6f, 0));
    return run;
}

Piece pumpIsland() {
    Piece island;
    island.build(Surface::metal, slab(10, 0.7f, 7, tankWhite, 0.08f).at(0, 4.6f, 0) +
                                     slab(0.4f, 4.6f, 0.4f, fieldGrey).at(3.6f, 0, 0).mirrored());
    // The band is 0.06 larger than the canopy each way and so shows 0.03 on each side.
    island.always += slab(10.06f, 0.3f, 7.06f, orange).at(0, 4.8f, 0) + slab(8.4f, 0.14f, 1.5f, concrete);
    for (float x : {-1.6f, 1.6f}) {
        Mesh pump = slab(1, 1.1f, 0.6f, orange, 0.05f) + slab(1, 0.7f, 0.6f, tankWhite, 0.08f).at(0, 1.1f, 0) +
                    facing({-0.35f, 1.28f}, {0.35f, 1.62f}, 0.31f, glassDark).around(2);
        pump += sweep({{0.5f, 1.5f, 0}, {0.75f, 1, 0}, {0.72f, 0.4f, 0.1f}, {0.55f, 1, 0.2f}}, {0.035f}, rubber, 4);
        island.detail(Surface::metal, pump.at(x, 0.1f, 0), orange);
    }
    return island;
}

Piece blockhouse(Vec2 size, Random& random) {
    Piece house = shell(size, 1, {mix(concrete, plaster, 0.5f), olive, oliveDark}, random);
    // The top of the slab lies 0.02 above storeyHeight, so the box and mast that start at
    // storeyHeight are sunk slightly into it.
    house.always += slab(size.x + 0.6f, 0.3f, size.y + 0.6f, fieldGrey, 0.04f).at(0, storeyHeight - 0.28f, 0);
    house.close += slab(1.3f, 0.8f, 1, steel, 0.05f).at(size.x * 0.3f, storeyHeight, -size.y * 0.25f) +
                   column(0.03f, 4, gunmetal, 3).at(-size.x * 0.42f, storeyHeight, -size.y * 0.4f);
    return house;
}

Piece nissenHut() {
    constexpr Vec2 size{6, 3.4f};
    // The skin is 12.5 long over a body of 12, so it juts out 0.25 at both ends. Its underside
    // shows there, hence the two sides.
    Piece hut{vault(size, 12.5f, 8, 6, olive.shade(1.1f)).twoSided()};
    // Slightly narrower and lower than the skin, to stay inside it.
    hut.build(Surface::metal, extrudeZ(vaultOutline(size - Vec2{0.1f, 0.05f}, 8), 12, khaki));
    hut.always += (slab(1.1f, 2.2f, 0.14f, oliveDark) + slab(0.8f, 0.7f, 0.1f, glassDark).at(1.5f, 1.2f, 0).mirrored())
                      .at(0, 0, 6)
                      .around(2);
    hut.close += rib(size, 8, 0.07f, oliveDark).at(0, 0, -6.2f).repeated(4, {0, 0, 4.13f}) +
                 column(0.12f, 1.2f, soot, 5).at(0.8f, 3.1f, -2);
    return hut;
}

Piece hangar() {
    constexpr Vec2 size{24, 10};
    constexpr float depth = 22, door = 7.5f, doorHeight = 6;
    constexpr int facets = 12;
    // The vault is made without a colour, and the red channel left by its mottling serves as
    // brightness. The repaint therefore keeps the differences between sheets.
    const Mesh skin = vault(size, depth, facets, 8, {}).paintedBy([](Vec3 p, Vec3, Colour own) {
        return (noise(p.z / 6 + p.y / 5, p.x / 5, 2) > 0.1f ? mix(olive, khaki, 0.5f) : olive).shade(own.r);
    });
    Outline front = vaultOutline(size, facets);
    // The arch ends at (-12, 0), so the doorway has to go on from the left jamb, over the lintel
    // and down the right one. In the opposite order the outline would cross itself. The result is
    // one wall with an opening 15 wide and 6 high.
    front.insert(front.end(), {{-door, 0}, {-door, doorHeight}, {door, doorHeight}, {door, 0}});

    Piece hangar;
    hangar.build(Surface::metal, skin + skin.insideOut().painted(chrome).mottled(0.05f));
    hangar.build(Surface::metal, extrudeZ(front, 0.3f, mix(steel, concrete, 0.5f)).at(0, 0, depth / 2 - 0.6f) +
                                     extrudeZ(vaultOutline(size, facets), 0.3f, chrome).at(0, 0, 0.3f - depth / 2));
    hangar.always += rib(size, facets, 0.3f, oliveDark).at(0, 0, -depth / 2).repeated(5, {0, 0, depth / 4}) +
                     lying({-11.8f, -depth / 2}, {-7.87f, 4.4f - depth / 2}, 0.05f, concrete.shade(1.1f))
                         .repeated(6, {3.93f, 0, 0})
                         .repeated(5, {0, 0, 4.4f})
                         .mottled(0.06f);
    // The back wall is 0.3 thick about 0.3 - depth / 2, which puts its inner face at 0.45 - depth
    // / 2, where the workshop wall is laid.
    hangar.always +=
        workshopWall().at(0, 0, 0.45f - depth / 2) + lying({6.6f, -9}, {6.9f, depth / 2}, 0.065f, yellow).mirrored();
    hangar.always += facing({-5.4f, 7.2f}, {-4.2f, 8.3f}, depth / 2 - 0.42f, glassDark).repeated(8, {1.37f, 0, 0});
    // Fifteen stripes of 1 m span the doorway from -7.5 to 7.5, so the count has to match twice
    // the value of door.
    for (int i = 0; i < 15; ++i)
        hangar.always +=
            facing({i - door, doorHeight}, {i + 1 - door, doorHeight + 0.5f}, depth / 2 - 0.42f, i % 2 ? soot : yellow);
    hangar.close += slab(0.55f, 5.6f, 0.2f, fieldGrey)
                        .at(door, 0, depth / 2 - 0.3f)
                        .repeated(4, {0.58f, 0, 0})
                        .mirrored()
                        .mottled(0.07f);
    // The lamps at z = -5.5, 0 and 5.5 line up with the three inner ribs.
    hangar.close +=
        box({1.6f, 0.1f, 0.3f}, lampLight).glowing().at(4, 8.6f, -5.5f).repeated(3, {0, 0, 5.5f}).mirrored();
    return hangar;
}

Piece controlTower(Random& random) {
    constexpr float gallery = 3 * storeyHeight;
    Piece tower = shell({7, 7}, 3, {plaster, olive, oliveDark}, random);
    tower.build(Surface::concrete,
                slab(10, 0.3f, 10, concrete).at(0, gallery - 0.3f, 0) + slab(5.6f, 1, 5.6f, plaster).at(0, gallery, 0));
    tower.build(Surface::metal,
                taperedBox({5.4f, 2, 5.4f}, {6.6f, 6.6f}, mix(glass, glassDark, 0.45f)).at(0, gallery + 2, 0));
    // The bars lean outwards with the glass, whose half width grows from 2.7 to 3.3, and stay 0.02
    // in front. There is none at x = 1, because the next side's bar at -1 fills that corner.
    for (float x : {-1.f, -0.33f, 0.33f})
        tower.always +=
            strut({x * 2.72f, gallery + 1, 2.72f}, {x * 3.32f, gallery + 3, 3.32f}, 0.14f, plaster).around(4);
    // i / 2 is a whole-number division that gives the column, 0 to 6, and i % 2 gives the row.
    // Their sum alternates the colours: i = 1 and i = 2 are both orange but lie diagonally to each
    // other.
    for (int i = 0; i < 14; ++i)
        tower.always += facing({i / 2 - 3.5f, 0}, {i / 2 - 2.5f, 0.5f}, 3.53f, (i / 2 + i) % 2 ? orange : white)
                            .at(0, 5.9f + i % 2 * 0.5f, 0)
                            .around(4);
    tower.always += slab(7.4f, 0.35f, 7.4f, orange, 0.06f).at(0, gallery + 3, 0) +
                    lattice(5, 0.9f, 0.2f, 4, orange, white).at(2, gallery + 3.3f, -2) +
                    sphere(0.9f, white).at(-1.6f, gallery + 4, 1);
    tower.close += railing(9.8f).at(0, gallery, 4.9f).around(4);
    return tower;
}

Piece radar() {
    Piece station{lattice(7, 4, 2.2f, 3, fieldGrey, fieldGrey) + column(2.9f, 0.4f, concrete, 10).at(0, 7, 0) +
                  sphere(3, white, 10).mottled(0.03f).at(0, 9.6f, 0)};
    station.build(Surface::concrete, slab(3, 2.4f, 3, olive, 0.06f));
    return station;
}

Piece windsock() {
    Piece mast;
    mast.build(Surface::metal, column(0.08f, 6, white, 5));
    const auto along = [](float i) { return Vec3{0.1f + i * 0.55f, 5.8f - i * i * 0.035f, 0}; };
    // The sock sags with the square of i. Each piece runs 0.05 of a step into the next, which
    // closes the gap where the bend changes, and ends at the radius the next one starts with.
    for (int i = 0; i < 5; ++i)
        mast.always +=
            taperedTube(along(i), along(i + 1.05f), 0.42f - i * 0.05f, 0.37f - i * 0.05f, i % 2 ? white : orange);
    return mast;
}

Piece jet() {
    constexpr Colour paint = mix(steel, blue, 0.22f);
    const Mesh body = loft({ovalZ({0, 1.9f, -6}, {1.2f, 1.1f}), ovalZ({0, 1.9f, -3}, {2, 1.4f}),
                            ovalZ({0, 1.9f, 1.5f}, {1.7f, 1.45f}), ovalZ({0, 1.85f, 4.5f}, {1.1f, 1.1f}),
                            ovalZ({0, 1.72f, 6}, {0.75f, 0.75f}), ovalZ({0, 1.55f, 7.6f}, {0.08f, 0.08f})},
                           paint);
    Piece plane;
    // Colours go by the centre of each face. The nose is tested first, so its lower faces turn
    // gunmetal too and do not get the lighter belly shade.
    plane.build(Surface::metal, body.paintedBy([](Vec3 centre, Vec3, Colour own) {
        return centre.z > 6 ? gunmetal : centre.y < 1.6f ? own.shade(1.2f) : own;
    }));
    // The wing root begins at x = 0.6, inside the body, so no seam shows.
    plane.build(Surface::metal,
                extrudeY({{0.6, 2}, {5, -2.4}, {5, -3.4}, {0.6, -3}}, 0.16f, paint, 0.05f).at(0, 1.85f, 0).mirrored());
    plane.always +=
        extrudeY({{0.5, -4}, {2.8, -5.9}, {2.8, -6.6}, {0.5, -5.9}}, 0.1f, paint).at(0, 1.95f, 0).mirrored() +
        ellipsoid({0.85f, 1, 3}, glassDark).at(0, 2.45f, 3.3f);
    // Two pieces that meet at y = 2, so that the tip can have its own colour.
    const Mesh fin = extrudeX({{-5.6, 0}, {-3, 0}, {-5, 2}, {-6.1, 2}}, 0.1f, paint) +
                     extrudeX({{-6.1, 2}, {-5, 2}, {-5.4, 2.4}, {-6.2, 2.4}}, 0.1f, ochre);
    // Leaning the fin before moving it out keeps its foot in place; the mirrored pair then spreads
    // outwards.
    plane.always +=
        fin.turned(0, 0, -14).at(0.6f, 2.3f, 0).mirrored() + cone(0.42f, 0.56f, 0.9f, soot).alongZ().at(0, 1.9f, -6.3f);
    plane.always += (box({0.6f, 0.8f, 3}, paint, 0.08f) + facing({-0.22f, -0.32f}, {0.22f, 0.32f}, 1.52f, black))
                        .at(1, 1.6f, 1)
                        .mirrored();
    for (Vec3 leg : {Vec3{0, 0.3f, 4}, {1.3f, 0.3f, -1.6f}, {-1.3f, 0.3f, -1.6f}})
        plane.always +=
            cylinder(0.32f, 0.24f, rubber).alongX().at(leg) + strut(leg, leg + Vec3{0, 1.4f, 0}, 0.12f, chrome);
    // The second store sits 1.1 further out and 0.7 further back, in line with the swept wing.
    // Mirroring last makes two under each side.
    plane.close += lathe({{0.1, -1.3}, {0.13, 0.9}, {0, 1.5}}, white, 5)
                       .alongZ()
                       .at(2.6f, 1.58f, -1.2f)
                       .repeated(2, {1.1f, 0, -0.7f})
                       .mirrored();
    return plane;
}

Piece fuelLorry() {
    Piece lorry;
    lorry.always += extrudeX({{1.7, 0.8}, {3.7, 0.8}, {3.7, 1.8}, {3.4, 2.8}, {1.7, 2.8}}, 2.3f, yellow, 0.1f) +
                    slab(1.3f, 0.35f, 7.2f, soot).at(0, 0.65f, 0);
    // The windscreen follows the slope of the cab front, from z = 3.7 at y = 1.8 to 3.4 at y =
    // 2.8. The side windows are a single box, 0.04 wider than the cab, that shows on both sides.
    lorry.always += beam({0, 1.9f, 3.66f}, {0, 2.6f, 3.45f}, {1.95f, 0.08f}, glassDark) +
                    box({2.34f, 0.62f, 1}, glassDark).at(0, 2.25f, 2.75f);
    // Moved back by 1.1, the tank ends at z = 1.5 and leaves a gap of 0.2 behind the cab.
    lorry.always += lathe({{0.6, -2.7}, {1.12, -2.4}, {1.12, 2.3}, {0.6, 2.6}}, chrome, 10).alongZ().at(0, 2, -1.1f) +
                    hoop(1.15f, 0.8f, orange, 10).alongZ().at(0, 2, -1.5f);
    for (float z : {2.6f, -1.4f, -2.6f}) lorry.always += wheel(0.54f, 0.38f, steel).at(1, 0.54f, z).mirrored();
    lorry.close += box({1.2f, 0.5f, 0.08f}, soot).at(0, 1.3f, 3.7f) +
                   box({2.4f, 0.22f, 0.25f}, steel).at(0, 0.8f, 3.75f) +
                   box({0.3f, 0.2f, 0.08f}, plaster).at(0.85f, 1.25f, 3.7f).mirrored();
    lorry.block(Surface::metal, slab(2.3f, 2.9f, 7.4f, {}));
    return lorry;
}

} // namespace art
