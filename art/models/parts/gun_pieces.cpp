/*
 * Supplies the mesh pieces from which weapons are put together, many of them built from the simple
 * ones at the top. The functions keep no state and return a new mesh, with z running along the
 * weapon. Flat shapes take their outline points as {z, y}, but turning takes {radius, z}, since it
 * passes them to lathe and lays the result along z.
 */
#include "models/parts/gun_pieces.h"

#include <algorithm>

namespace art {
using namespace palette;

Mesh block(Vec2 from, Vec2 to, float width, Colour colour) {
    // The bevel follows the thinnest side and stops at 0.7: a block of 5 by 30 by 5.4 would get
    // 0.8 and is held to 0.7, while a thinnest side of 2.8 gives 0.45.
    const float thinnest = std::min({width, std::abs(to.x - from.x), std::abs(to.y - from.y)});
    return boxBetween({-width / 2, from.y, from.x}, {width / 2, to.y, to.x}, colour, std::min(thinnest * 0.16f, 0.7f));
}

Mesh profile(const Outline& outline, float width, Colour colour) {
    return extrudeX(outline, width, colour, std::min(width * 0.15f, 0.6f));
}

Mesh rod(float fromZ, float toZ, float y, float radius, Colour colour, int sides) {
    // toZ must be greater than fromZ, as length and bevel come from the difference. The cylinder
    // is centred on its origin, hence the move to the midpoint.
    return cylinder(radius, toZ - fromZ, colour, sides, std::min(radius, toZ - fromZ) * 0.15f)
        .alongZ()
        .at(0, y, (fromZ + toZ) / 2);
}

Mesh barrel(float fromZ, float toZ, float y, float radius, Colour colour) {
    // No hole is cut: a black disc stands 0.05 out of the end and reads as the bore.
    return rod(fromZ, toZ, y, radius, colour) + rod(toZ - 0.5f, toZ + 0.05f, y, radius * 0.62f, black, 8);
}

Mesh turning(const Outline& line, Colour colour, int sides) {
    return lathe(line, colour, sides).alongZ();
}

Mesh pins(const Outline& places, float width) {
    Mesh mesh;
    // One pin goes right through and shows on both sides, 0.125 proud of each.
    for (Vec2 place : places) mesh += cylinder(0.32f, width + 0.25f, steel, 6).alongX().at(0, place.y, place.x);
    return mesh;
}

Mesh slots(Vec2 first, Vec2 size, int count, float pitch, float width) {
    // These are solid black boxes, not cuts, so they must stand out of the surface, by 0.05 a
    // side, to be seen.
    return box({width + 0.1f, size.y, size.x}, black).at(0, first.y, first.x).repeated(count, {0, 0, pitch});
}

Mesh rail(float fromZ, float toZ, float y) {
    constexpr float pitch = 1.5f;
    const Mesh tooth = box({2.2f, 0.45f, 0.85f}, gunmetal).at(0, y + 0.65f, fromZ + 0.6f);
    // The cast rounds down, so no tooth passes the end: a rail from 4 to 17 gives 8.67, so 8
    // teeth, the last ending at about 15.5.
    return boxBetween({-0.85f, y, fromZ}, {0.85f, y + 0.5f, toZ}, gunBlack) +
           tooth.repeated(static_cast<int>((toZ - fromZ) / pitch), {0, 0, pitch});
}

Mesh muzzleBrake(float z, float radius) {
    return barrel(z - 5.5f, z, 0, radius, blued) + slots({z - 4, 0}, {0.7f, radius * 0.8f}, 3, 1.4f, radius * 2);
}

Mesh pistolGrip(Colour colour) {
    Mesh mesh =
        profile({{-4.4f, -2.8f}, {1.8f, -2.8f}, {1.1f, -6}, {-0.9f, -14}, {-5.7f, -13.2f}, {-3.2f, -5.2f}}, 3, colour);
    mesh += profile({{1, -6.4f}, {5.8f, -6.4f}, {6.6f, -2.8f}, {6, -2.8f}, {5.3f, -5.9f}, {1, -5.9f}}, 1.1f, gunBlack);
    return mesh + extrudeX({{2.4f, -2.8f}, {3.2f, -2.8f}, {3.1f, -4.2f}, {3.7f, -5.4f}, {2.6f, -4.5f}}, 0.6f, steel);
}

Mesh woodenStock(Colour colour) {
    return profile({{-4, 0.8f}, {-11, -1.8f}, {-15, -1.2f}, {-33, -2.6f}, {-33, -14}, {-15, -7.6f}, {-4, -4.2f}}, 3.9f,
                   colour) +
           block({-34.6f, -14.2f}, {-32.8f, -2.4f}, 4.1f, rubber);
}

Mesh tubeStock(Colour colour) {
    return rod(-20, -6, -0.3f, 1.5f, gunBlack) +
           profile({{-15, 1.6f}, {-29, 1.6f}, {-29, -10}, {-26.5f, -10}, {-22, -3.6f}, {-15, -2.4f}}, 4, colour) +
           block({-30.4f, -10.3f}, {-28.8f, 1.8f}, 4.2f, rubber);
}

Mesh notchSight(float z, float base, float line) {
    // The glowing dots are on the -z face, towards the eye. The ears reach line and the plate
    // between them stops 0.55 lower, which leaves a notch 0.72 wide for the 0.45 post.
    const Mesh ear = boxBetween({0.36f, base, z - 0.4f}, {1.05f, line, z + 0.4f}, gunBlack, 0.08f) +
                     box({0.24f, 0.24f, 0.1f}, sightGlow).glowing().at(0.7f, line - 0.25f, z - 0.42f);
    return ear.mirrored() + boxBetween({-0.5f, base, z - 0.4f}, {0.5f, line - 0.55f, z + 0.4f}, gunBlack);
}

Mesh postSight(float z, float base, float line) {
    // The upright face looks back at the eye. The bead is 0.36 high and centred 0.18 below line,
    // so its top is exactly on the line.
    return extrudeX({{z - 0.5f, base}, {z - 0.5f, line}, {z + 0.2f, line}, {z + 1.4f, base}}, 0.45f, gunBlack) +
           box({0.36f, 0.36f, 0.1f}, fire).glowing().at(0, line - 0.18f, z - 0.54f);
}

Mesh reflexSight(float z, float base, float line) {
    const Mesh hood =
        pipe(2.35f, 2, 2.4f, gunBlack, 8).alongZ() + pipe(2.42f, 2.1f, 0.4f, blued, 8).alongZ().at(0, 0, -1.1f);
    const Mesh dot = sphere(0.1f, rgb(0xff3c28), 6).glowing();
    const Mesh lens = rod(0.6f, 0.7f, 0, 2.05f, glass, 8).glowing().translucent(0.12f);
    // Hood and lens are built round the dot, so lifting them by line puts the dot at the aiming
    // height.
    return (hood + lens + dot).at(0, line, z) + block({z - 3.5f, base}, {z + 1.8f, line - 1.85f}, 3, gunmetal) +
           cylinder(0.7f, 4, blued, 8).alongX().at(0, (base + line - 1.85f) / 2, z - 1);
}

Mesh telescope(float fromZ, float toZ, float base, float line) {
    const float middle = (fromZ + toZ) / 2;
    // Built about y = 0 and raised by line at the end, which is why the mounts below use base -
    // line. The fixed end lengths need toZ - fromZ to be at least 18.5, or the outline would run
    // backwards.
    Mesh mesh = turning(
        {{2.1f, fromZ}, {2.1f, fromZ + 5}, {1.45f, fromZ + 7.5f}, {1.45f, toZ - 11}, {2.7f, toZ - 6}, {2.7f, toZ}},
        gunBlack, 12);
    mesh += rod(fromZ - 0.06f, fromZ + 1, 0, 1.7f, glassDark, 12) + rod(toZ - 1, toZ + 0.06f, 0, 2.3f, glass, 12);
    mesh += rod(fromZ + 3, fromZ + 4.4f, 0, 2.3f, blued, 12) + rod(toZ - 2, toZ - 1.2f, 0, 2.8f, brass, 12);
    mesh += cylinder(1.15f, 2, blued, 10, 0.2f).at(0, 2.2f, middle - 2);
    mesh += cylinder(1.15f, 6, blued, 10, 0.2f).alongX().at(0, 0, middle - 2);
    for (float z : {middle - 6, middle + 2})
        mesh += rod(z - 0.8f, z + 0.8f, 0, 1.85f, gunmetal) +
                block({z - 0.8f, base - line}, {z + 0.8f, -1}, 2.4f, gunmetal);
    return mesh.at(0, line, 0);
}

Mesh spentCase(float length, float radius) {
    return turning({{radius * 1.1f, 0}, {radius, length * 0.1f}, {radius, length * 0.8f}, {radius * 0.75f, length}},
                   brass, 6);
}

Mesh cartridge(float length, float radius) {
    // The bullet starts where the case ends, at 0.7 of the length: 5.18 for a round of 7.4.
    return spentCase(length * 0.7f, radius) +
           turning({{radius * 0.72f, length * 0.7f}, {radius * 0.55f, length * 0.88f}, {0, length}}, copper, 6);
}

Mesh shotShell() {
    return rod(0, 1.5f, 0, 1.12f, brass, 8) + rod(1.4f, 6.4f, 0, 1.02f, hullRed, 8);
}

Mesh arrowShaft(float length) {
    const Mesh vane = polygon({{0, 1.5f, 0.3f}, {0, 2, 1.7f}, {0, 5, 1.7f}, {0, 9, 0.3f}}, orange).twoSided();
    // The shaft stops 3 short of the tip, hidden inside the head, which begins 5 short. The vanes
    // are flat polygons and need both sides drawn.
    return rod(0, length - 3, 0, 0.36f, woodLight, 6) + vane.around(3).alongZ() +
           turning({{0.3f, length - 5}, {1.1f, length - 3.8f}, {0, length}}, chrome, 4);
}

Mesh rocketRound() {
    return turning({{1.7f, 0}, {1.7f, 12}, {4.3f, 20}, {4.3f, 26}, {1.1f, 39}}, olive) + rod(22, 24, 0, 4.4f, yellow) +
           turning({{1.15f, 38.5f}, {0.9f, 42}, {0, 43}}, steel);
}

} // namespace art
