// The helicopter: the enemy's as a gunship, and the player's with its doors off. The origin is the middle of the
// cabin floor, and the clip "fly" turns the rotors.

#include "kit/kit.h"
#include "models/parts/vehicle_fittings.h"

namespace art {
namespace {

using namespace palette;

// Half the cabin's length. Cockpit, tail and the gunship's cabin all end on cabinRing at plus or
// minus this value, so their edges meet without a gap; openCabin writes the full 2.3 out and must
// be changed by hand.
constexpr float cabinEnd = 1.15f;
constexpr Vec2 cabinSection{2.2f, 2};
constexpr Vec3 cabinCentre{0, 0.8f, 0}, rotorHub{0, 2.85f, -0.2f}, tailHub{0.28f, 2.45f, -7.75f},
    chinMount{0, -0.4f, 2.5f};

Points cabinRing(float z) {
    return chamferedZ(cabinCentre + Vec3{0, 0, z}, cabinSection, 0.36f);
}

Mesh cockpit(const Livery& livery) {
    const Points sill = chamferedZ({0, 0.78f, 2.1f}, {2.1f, 1.9f}, 0.42f),
                 dash = chamferedZ({0, 0.38f, 3.15f}, {1.7f, 1.05f}, 0.32f);
    const Mesh shell = loft({cabinRing(cabinEnd), sill, dash, chamferedZ({0, 0.28f, 3.7f}, {1.1f, 0.66f}, 0.22f),
                             chamferedZ({0, 0.25f, 3.95f}, {0.5f, 0.3f}, 0.1f)},
                            livery.paint);
    Mesh frame = tube({0, 1.73f, 2.1f}, {0, 0.91f, 3.15f}, 0.04f, livery.paint, 4);
    // Pairs corners by index, so both rings must list theirs in the same order. The test y > 1
    // keeps the upper corners, which gives window posts but none under the nose.
    for (size_t i = 0; i < sill.size(); ++i)
        if (sill[i].y > 1) frame += tube(sill[i], dash[i], 0.045f, livery.paint, 4);
    // The inner points, such as {0.9, 1, 1.7}, give each pane depth; the outer ones lie just
    // outside the skin, 1.11 against the cabin's 1.1.
    const Mesh sideWindow =
        hull({{1.11f, 0.75f, 1.35f},
              {1.11f, 1.38f, 1.35f},
              {1.075f, 1.3f, 2.05f},
              {1.075f, 0.6f, 2.05f},
              {0.9f, 1, 1.7f}},
             glassDark) +
        hull({{1.055f, 1.22f, 2.16f}, {1.055f, 0.6f, 2.16f}, {0.9f, 0.55f, 2.98f}, {0.7f, 0.7f, 2.4f}}, glassDark);
    // The windscreen is only paint: upward faces between the sill and dash rings turn to glass.
    // The limits 2.1, 3.15 and 3.7 are ring positions, so move them together. The frame is added
    // afterwards and stays clear of this repaint.
    return shell.paintedBy([&](Vec3 at, Vec3 normal, Colour colour) {
        if (at.z > 2.1f && at.z < 3.15f && normal.y > 0.3f) return mix(glassDark, glass, normal.y * 0.6f);
        return at.z > 3.7f ? livery.accent : colour;
    }) + frame +
           sideWindow.mirrored();
}

Mesh tail(const Livery& livery) {
    const Colour paint = livery.paint;
    // The accent band lies exactly between the rings at -4.7 and -5.4; shift a ring and the limits
    // in the lambda must follow.
    const Mesh boom =
        loft(
            {cabinRing(-cabinEnd), chamferedZ({0, 0.9f, -2.1f}, {1.9f, 1.75f}, 0.42f),
             chamferedZ({0, 1.2f, -3.3f}, {0.85f, 0.95f}, 0.24f), chamferedZ({0, 1.27f, -4.7f}, {0.66f, 0.72f}, 0.19f),
             chamferedZ({0, 1.31f, -5.4f}, {0.57f, 0.62f}, 0.16f), chamferedZ({0, 1.4f, -7.4f}, {0.32f, 0.38f}, 0.09f)},
            paint)
            .paintedBy(
                [&](Vec3 at, Vec3, Colour colour) { return at.z < -4.7f && at.z > -5.4f ? livery.accent : colour; });
    // The insignia is turned 9 degrees to lie along the narrowing side: half the width falls from
    // 1.1 to 0.95 over a length of 0.95, and atan(0.15 / 0.95) is 9 degrees. At z = -1.62 the skin
    // is at about 1.026, so 1.035 is just clear of it.
    return boom + extrudeX({{-6.6f, 1.45f}, {-7.45f, 1.25f}, {-8.15f, 2.5f}, {-7.5f, 2.5f}}, 0.16f, paint, 0.04f) +
           extrudeX({{-7.5f, 2.5f}, {-8.15f, 2.5f}, {-8.35f, 2.95f}, {-7.88f, 2.95f}}, 0.14f, livery.accent, 0.04f) +
           extrudeY({{0, -5.8f}, {1.25f, -6.1f}, {1.25f, -6.5f}, {0, -6.55f}}, 0.08f, paint.shade(0.9f))
               .at(0, 1.38f, 0)
               .mirrored() +
           tube({0, 1.25f, -6.9f}, {0, 0.7f, -7.7f}, 0.035f, gunBlack, 4) +
           insignia(0.5f, livery).turned(0, 9, 0).at(1.035f, 0.85f, -1.62f).mirrored();
}

Mesh engines(const Livery& livery) {
    const Colour dark = livery.paint.shade(0.8f);
    const Mesh nacelle =
        lathe({{0.2f, -1}, {0.33f, -0.6f}, {0.33f, 0.6f}, {0.25f, 0.9f}}, dark).alongZ().at(0.56f, 2.05f, -0.6f) +
        cylinder(0.19f, 0.04f, black).alongZ().at(0.56f, 2.05f, 0.3f) +
        taperedTube({0.56f, 2.05f, -1.5f}, {0.8f, 2.12f, -2.1f}, 0.17f, 0.21f, soot);
    // The mast takes only z from rotorHub. Its top, 2.58 + 0.275, meets the hub's height of 2.85,
    // so raising the hub means raising the cone.
    return taperedBox({1.1f, 0.6f, 3.5f}, {0.6f, 1.9f}, livery.paint, 0.06f, {0, 0.1f}).at(0, 2.05f, -0.5f) +
           nacelle.mirrored() + cone(0.2f, 0.1f, 0.55f, gunmetal).at(0, 2.58f, rotorHub.z);
}

Mesh skids() {
    const Mesh leg = sweep({{0.7f, -0.15f, 0}, {1.1f, -0.35f, 0}, {1.25f, -0.8f, 0}}, {0.05f}, gunBlack, 5);
    return (sweep({{1.25f, -0.8f, -1.7f}, {1.25f, -0.8f, 2.2f}, {1.25f, -0.6f, 2.65f}}, {0.06f}, gunBlack, 5) +
            leg.at(0, 0, 1.5f) + leg.at(0, 0, -1.1f))
        .mirrored();
}

Mesh gunshipCabin(const Livery& livery) {
    // The "muzzle" marker in gunship() repeats the pod's x and y, 1.95 and 0.2; move both
    // together.
    const Mesh wing =
        extrudeY({{1, 0.45f}, {2.5f, 0.15f}, {2.5f, -0.45f}, {1, -0.6f}}, 0.12f, livery.paint.shade(0.9f), 0.03f)
            .at(0, 0.55f, 0) +
        box({0.08f, 0.36f, 0.75f}, livery.accent, 0.02f).at(2.52f, 0.52f, -0.15f) +
        rocketPod(0.29f, 1.4f, livery).at(1.95f, 0.2f, 0.05f);
    const Mesh windows =
        box({0.04f, 0.42f, 0.62f}, glassDark, 0.015f).at(1.1f, 1.1f, -0.42f).repeated(2, {0, 0, 0.84f});
    return loft({cabinRing(-cabinEnd), cabinRing(cabinEnd)}, livery.paint.shade(0.94f)) + (wing + windows).mirrored();
}

Mesh openCabin(const Livery& livery) {
    const Colour dark = livery.paint.shade(0.7f);
    const Mesh bench = box({1.8f, 0.07f, 0.42f}, canvas).at(0, 0.42f, -0.92f) +
                       box({0.52f, 0.55f, 0.05f}, canvas, 0.015f).at(-0.6f, 0.85f, -1.1f).repeated(3, {0.6f, 0, 0});
    const Mesh doorway = beam({1.06f, 0, 1.1f}, {1.06f, 1.5f, 1.1f}, {0.1f, 0.1f}, dark) +
                         beam({1.06f, 0, -1.1f}, {1.06f, 1.5f, -1.1f}, {0.1f, 0.1f}, dark) +
                         box({0.12f, 0.02f, 2.1f}, yellow).at(1.03f, 0.005f, 0);
    // Floor and roof keep to the height of cabinRing, from -0.2 to 1.8, with the floor's top at y
    // = 0.
    return taperedBox({1.5f, 0.2f, 2.3f}, {2.2f, 2.3f}, dark).at(0, -0.1f, 0) +
           taperedBox({2.14f, 0.32f, 2.3f}, {1.48f, 2.3f}, livery.paint).at(0, 1.64f, 0) +
           box({0.05f, 0.02f, 2.2f}, gunmetal).at(-0.75f, 0.005f, 0).repeated(6, {0.3f, 0, 0}) + bench +
           doorway.mirrored();
}

Mesh rotor(float radius, float chord, int blades, const Livery& livery) {
    // Three pieces along x: the steel root reaches 0.12 of the radius, the blade runs from 0.09 to
    // 0.91 and the coloured tip from there to 1.
    const Mesh blade = box({radius * 0.82f, 0.04f, chord}, gunBlack).at(radius * 0.5f, 0, 0) +
                       box({radius * 0.09f, 0.04f, chord}, livery.accent).at(radius * 0.955f, 0, 0) +
                       box({radius * 0.12f, 0.09f, chord * 0.4f}, steel).at(radius * 0.06f, 0, 0);
    // The smear behind each blade is what the eye sees of a rotor at speed.
    Points smear{{0, 0, 0}};
    // Four points from 0 to 33 degrees towards +z, the side a blade leaves behind when it turns by
    // a positive angle about y.
    for (int step = 0; step <= 3; ++step)
        smear.push_back({radius * cosDegrees(step * 11.f), 0, radius * sinDegrees(step * 11.f)});
    return (blade + polygon(smear, gunBlack).twoSided().translucent(0.16f)).around(blades) +
           cylinder(chord * 0.7f, 0.18f, gunmetal, 8, 0.04f);
}

Model helicopter(const Livery& livery, const Mesh& cabin) {
    Model model{.shading = {.reach = 0.6f, .partsApart = true}};
    // Only the airframe gets the steel tint on its underside; engines and skids join afterwards
    // and keep their own colours.
    const Mesh airframe = (cockpit(livery) + cabin + tail(livery)).paintedBy([](Vec3, Vec3 normal, Colour colour) {
        return normal.y < -0.5f ? mix(colour, steel, 0.45f) : colour;
    });
    Part& hull = model.part("hull", {}, airframe + engines(livery) + skids());
    // The pivot must equal the mesh's offset, or the rotor would circle round the pivot instead of
    // spinning in place.
    hull.part("rotor", rotorHub, rotor(5.8f, 0.36f, 4, livery).at(rotorHub));
    hull.part("tail_rotor", tailHub, rotor(1.05f, 0.17f, 3, livery).alongX().at(tailHub));

    // Slower than life: at these rates the blades never seem to stand still at 30 or 60 frames a second.
    constexpr float seconds = 3;
    // Whole turns and linear keys let the clip loop without a jump or a change of speed. Seven
    // turns in 3 s are 840 degrees a second, or 28 a frame at 30 frames, well short of the 90
    // between blades; the tail rotor moves 44 of its 120. Key times here are in seconds.
    model.clip("fly", seconds)
        .turn("rotor", {{0, {}}, {seconds, {0, 360 * 7, 0}, Ease::linear}})
        .turn("tail_rotor", {{0, {}}, {seconds, {360 * 11, 0, 0}, Ease::linear}});
    return model;
}

Model gunship() {
    Model model = helicopter(enemyLivery, gunshipCabin(enemyLivery));
    const Mesh gun = sphere(0.3f, gunmetal) +
                     tube({0.05f, 0.2f, 0}, {0.05f, 1.2f, 0}, 0.03f, gunBlack, 5).around(3).alongZ() +
                     cylinder(0.1f, 0.08f, gunmetal).alongZ().at(0, 0, 1.05f);
    // This marker hangs from the turret and moves with it, 0.05 ahead of the barrel ends at 1.2,
    // while "muzzle" below stays with the hull.
    model["hull"]
        .part("turret", chinMount, gun.at(chinMount))
        .marker("machine_gun_muzzle", chinMount + Vec3{0, 0, 1.25f});
    model["hull"].marker("muzzle", {1.95f, 0.2f, 1});
    return model;
}

} // namespace

void bake(Oven& oven) {
    save(oven, "vehicles/helicopter", gunship());
    save(oven, "vehicles/helicopter_friendly", helicopter(friendlyLivery, openCabin(friendlyLivery)));
}

} // namespace art
