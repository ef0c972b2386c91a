// Things that break, open or are climbed, each with what is left of it afterwards. All stand on y = 0.

#include "places/parts/defences.h"
#include "places/parts/stores.h"

namespace art {
using namespace palette;

namespace {

// Soot is blended in first, so the mottling varies the blackened colour.
Mesh charred(const Mesh& mesh) {
    return mesh.tinted(soot, 0.72f).mottled(0.25f);
}

/// Pieces of the given size, flung flat within `radius`.
Mesh strewn(int count, float radius, Vec3 size, Colour colour) {
    // The seed is the count, so a heap comes out the same at every bake, but changing its count
    // reshuffles all of its pieces.
    Random random(count);
    Mesh pieces;
    for (int i = 0; i < count; ++i) {
        // Pieces tilt little but may face anywhere, which keeps them lying flat. Braces make the
        // draws happen from left to right; adding or reordering draws changes every heap.
        const Vec3 angles{random.within(12), random.within(180), random.within(12)};
        // x and z are drawn separately, so the heap fills a square rather than a circle. The
        // height is 0.5 to 2 thicknesses: 0.0175 to 0.07 for a plank 0.035 thick.
        const Vec3 spot{random.within(radius), size.y * random.between(0.5f, 2), random.within(radius)};
        const Colour shade = colour.shade(random.between(0.75f, 1.1f));
        pieces += box(size * random.between(0.6f, 1), shade).turnedAbout({}, angles).at(spot);
    }
    return pieces;
}

/// The lower part of a vessel that has burst, with its wall torn into points.
Mesh burst(float radius, float height, Colour colour) {
    constexpr int sides = 10;
    // Gives the wall's corner `i`, at the foot or at the torn edge. The edge flares to at least
    // 1.2 times the radius when the noise is not negative, and odd corners reach only 0.45 of the
    // height of even ones, which makes the points. The noise index wraps, so corner 10 equals
    // corner 0 and the ring closes; the 36 degrees and the alternation rely on there being ten
    // sides.
    const auto rim = [&](int i, bool top) {
        const float tear = latticeNoise(i % sides, 3), out = radius * (top ? 1.2f + 0.2f * tear : 1);
        return Vec3{sinDegrees(i * 36) * out, top ? height * (i % 2 ? 0.45f : 1) * (1 + 0.3f * tear) : 0,
                    cosDegrees(i * 36) * out};
    };
    Mesh wall;
    // Each side is split into two triangles because its four corners do not lie in one plane.
    for (int i = 0; i < sides; ++i)
        wall += polygon({rim(i, false), rim(i + 1, false), rim(i + 1, true)}, colour) +
                polygon({rim(i, false), rim(i + 1, true), rim(i, true)}, colour);
    // The inside shows through the torn top, so the wall needs both faces. The black disc closes
    // the bottom.
    return wall.twoSided() + column(radius, 0.04f, black, sides);
}

/// A yellow diamond with a flame, facing +z.
Mesh flameSign(float size) {
    // Drawn at unit size and then scaled. The flame stands 0.03 in front of the diamond so that
    // the two do not flicker, and that gap shrinks with the size: 0.0042 at 0.14.
    return (polygon({{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}}, yellow) + polygon({{-0.2f, -0.45f, 0.03f},
                                                                                       {0.2f, -0.45f, 0.03f},
                                                                                       {0.36f, -0.1f, 0.03f},
                                                                                       {0.05f, 0.6f, 0.03f},
                                                                                       {-0.34f, -0.1f, 0.03f}},
                                                                                      black))
        .scaled(size);
}

Mesh fuelBarrel() {
    return drum(rgb(0xe2571e), white) + flameSign(0.14f).at(0, 0.45f, 0.295f).around(3) +
           column(0.04f, 0.03f, steel, 6).at(0.15f, 0.87f, 0);
}

Mesh cask() {
    // The last point turns in and down from 0.9 to 0.86, which sinks the lid below the rim.
    const Outline staves{{0.25, 0}, {0.31, 0.25}, {0.32, 0.45}, {0.31, 0.65}, {0.25, 0.9}, {0.22, 0.86}};
    // The hoops taper with the staves and stand about 0.01 outside them: the lower one spans y =
    // 0.15 to 0.21, where the staves widen from 0.286 to 0.3. Reshaping the staves means refitting
    // the hoops.
    return lathe(staves, wood, 10).mottled(0.09f) + cone(0.295f, 0.31f, 0.06f, gunmetal, 10).at(0, 0.18f, 0) +
           cone(0.31f, 0.295f, 0.06f, gunmetal, 10).at(0, 0.72f, 0);
}

// The lantern is left empty, since the whole lamp adds a glowing light between y = 2.6 and 3 and
// the broken one adds none.
Mesh lampPost() {
    return lathe({{0.16, 0}, {0.14, 0.4}, {0.06, 0.55}, {0.045, 2.5}, {0.14, 2.6}}, gunBlack, 6) +
           cone(0.28f, 0.03f, 0.2f, gunBlack, 4).at(0, 3.1f, 0) +
           strut({0.09f, 2.6f, 0.09f}, {0.16f, 3, 0.16f}, 0.025f, gunBlack).around(4);
}

/// 1.2 m by 2.2 m, hinged at x = 0.
Mesh door() {
    // Five planks 0.232 wide at steps of 0.24 leave gaps of 0.008 and fill the width from 0.004 to
    // 1.196.
    Mesh leaf = slab(0.232f, 2.2f, 0.06f, teal).at(0.12f, 0, 0).repeated(5, {0.24f, 0, 0}).mottled(0.08f);
    leaf += slab(1.16f, 0.14f, 0.1f, teal.shade(0.75f)).at(0.6f, 0.3f, 0).repeated(2, {0, 1.45f, 0});
    return leaf + beam({0.1f, 0.44f, 0}, {1.1f, 1.75f, 0}, {0.09f, 0.12f}, teal.shade(0.75f)) +
           box({0.05f, 0.16f, 0.2f}, brass).at(1.07f, 1.05f, 0);
}

// Kept apart from the mast because the wreck stands on the same foot.
Mesh mastFoot() {
    return slab(2.4f, 0.3f, 2.4f, concrete, 0.05f) + slab(1, 1.2f, 0.7f, olive, 0.04f).at(0, 0.3f, 0) +
           facing({-0.3f, 0.9f}, {0.3f, 1.3f}, 0.36f, gunBlack);
}

Mesh radioMast() {
    const Mesh dish =
        lathe({{0.05, 0}, {0.45, 0.1}, {0.7, 0.3}, {0.05, 0.12}}, white, 10) + column(0.03f, 0.6f, gunmetal, 4);
    // Heights build on each other: the lattice stands on the slab at 0.3 and ends at 10.3, where
    // the rod begins, and the lamp sits on the rod's end at 12.5.
    return mastFoot() + lattice(10, 1.9f, 0.4f, 6, orange, white).at(0, 0.3f, 0) + dish.alongZ().at(0, 7.4f, 0.45f) +
           dish.scaled(0.7f).alongX().at(0.35f, 8.9f, 0) + column(0.035f, 2.2f, steel, 4).at(0, 10.3f, 0) +
           sphere(0.13f, fire, 6).glowing().at(0, 12.5f, 0);
}

Mesh cradle() {
    return taperedBox({2.2f, 0.9f, 0.4f}, {1.7f, 0.35f}, concrete, 0.04f).at(0, 0.45f, -1.4f).repeated(2, {0, 0, 2.8f});
}

/// 5 m long in z.
Mesh fuelTank() {
    // The tank is built upright and laid along z only when it is placed. Its bands at 1.4 either
    // side of the middle then fall on the two blocks of the cradle.
    Mesh tank = lathe({{0.4, -2.5}, {0.95, -2.3}, {1.15, -1.95}, {1.15, 1.95}, {0.95, 2.3}, {0.4, 2.5}}, white, 12);
    tank += cylinder(1.17f, 0.5f, orange, 12).at(0, -1.4f, 0).repeated(2, {0, 2.8f, 0});
    return cradle() + tank.alongZ().at(0, 1.7f, 0) + column(0.35f, 0.25f, steel).at(0, 2.75f, 0) +
           flameSign(0.3f).at(0, 1.7f, 1.13f).turned(0, 90, 0).around(2) +
           sweep({{0, 1.2f, 2.3f}, {0, 1.2f, 2.8f}, {0, 0, 2.8f}}, {0.09f}, gunmetal) +
           torus(0.16f, 0.05f, yellow, 8, 3).at(0, 1.4f, 2.75f);
}

Mesh ammunitionDump() {
    const Mesh stack = ammunitionStack().fromNearby();
    const Mesh shell =
        lathe({{0.11, 0}, {0.11, 0.55}}, brass, 6) + lathe({{0.11, 0.55}, {0.09, 0.8}, {0, 1}}, oliveDark, 6);
    // The second row of shells is shifted by 0.1 in x, so that it stands staggered behind the
    // first.
    return stack.at(-0.8f, 0, -0.5f) + stack.turned(0, 90, 0).at(0.75f, 0, -0.55f) +
           shell.at(-1.2f, 0, 0.6f).repeated(5, {0.27f, 0, 0}).repeated(2, {0.1f, 0, 0.28f}) +
           fuelBarrel().at(0.9f, 0, 0.7f);
}

} // namespace

void bake(Oven& oven) {
    // Wrecks reuse the measurements of the whole prop so that one can replace the other. The mast
    // breaks into lattices of 3.3 and 6.6, which meet at a width of 1.4 and keep its six bays in
    // all, and the dump's burst barrel stands where the whole one stood.
    const std::pair<const char*, Mesh> props[] = {
        {"fuel_barrel", fuelBarrel()},
        {"fuel_barrel_broken", charred(burst(0.29f, 0.45f, orange) + strewn(4, 0.7f, {0.3f, 0.02f, 0.25f}, orange))},
        {"barrel", cask()},
        {"barrel_broken", burst(0.25f, 0.25f, wood).mottled(0.1f) + strewn(7, 0.55f, {0.13f, 0.03f, 0.8f}, wood)},
        {"crate", crateMesh(1, woodLight)},
        {"crate_broken", strewn(12, 0.55f, {0.2f, 0.035f, 1}, woodLight)},
        {"lamp", lampPost() + cone(0.12f, 0.21f, 0.4f, lampLight, 4).glowing().at(0, 2.8f, 0)},
        {"lamp_broken", lampPost().turned(0, 0, 7) + strewn(6, 0.4f, {0.12f, 0.01f, 0.09f}, glass)},
        {"ladder", ladderMesh(4, wood)},
        {"door", door()},
        {"radio_mast", radioMast()},
        {"radio_mast_broken",
         charred(mastFoot() + lattice(3.3f, 1.9f, 1.4f, 2, orange, white).roughened(0.1f).at(0, 0.3f, 0) +
                 lattice(6.6f, 1.4f, 0.4f, 4, orange, white).turned(115, 30, 0).at(0.3f, 3.1f, 0.7f))},
        {"fuel_tank", fuelTank()},
        {"fuel_tank_broken", charred(cradle() + burst(1.1f, 1.7f, white).turned(80, 0, 0).at(0, 1.5f, -2.2f).around(2) +
                                     strewn(9, 2.2f, {1, 0.05f, 0.8f}, white))},
        {"ammo_dump", ammunitionDump()},
        {"ammo_dump_broken",
         charred(strewn(22, 1.6f, {0.35f, 0.08f, 1.1f}, olive) + burst(0.29f, 0.45f, orange).at(0.9f, 0, 0.7f))},
    };
    for (const auto& [name, mesh] : props) save(oven, std::string("props/") + name, mesh, {.onGround = true});
    // Saved outside the table, without the `onGround` setting that the props get.
    save(oven, "props/debris", rock({0.3f, 0.12f, 0.22f}, soot.shade(1.5f), 3, 8));
}

} // namespace art
