/*
 * Builds the two mounted guns and saves them as jointed models. `addMount` makes the shared chain,
 * in which the turning yoke carries the tilting part and that carries the gun with the gunner's
 * hands. Each gun then hangs its own fittings on the tilting part, so they aim with the gun but
 * stay still when the gun part alone is moved. Meshes are made in centimetres and scaled as they
 * are attached, while marker positions are in metres.
 */
#include "kit/kit.h"
#include "models/parts/gun_pieces.h"
#include "models/parts/hands.h"

// The guns that the player stands behind. Each has a "turn" and a "tilt" about the model's origin. They are drawn
// in centimetres, like the guns in hand.
namespace art {
using namespace palette;

namespace {

constexpr float centimetre = 0.01f;

// `z` is the back of the gun, and the handles stand 8 behind it at x = 10 either side.
// `gunnersHands` repeats these offsets, so both have to be given the same `z` and changed
// together.
Mesh spadeGrips(float z) {
    Mesh side = cylinder(1.7, 13, walnut, 8, 0.4).at(10, 0, z - 8);
    for (const float y : {-7.f, 7.f}) side += beam({3, y, z}, {10, y, z - 8}, {2.6, 1}, gunmetal, 0.3);
    return side.mirrored() + box({7, 2.4, 1}, steel, 0.3).at(0, 3, z - 3);
}

Mesh gunnersHands(float z) {
    Mesh hands;
    for (const Side side : {Side::left, Side::right})
        hands += arm(side, fistGrasp({side == Side::left ? -10.f : 10.f, 0, z - 8}, {}, 1.7f));
    return hands;
}

/// Hangs from the feed at the origin down to the left, in an arc.
Mesh belt(int rounds) {
    const Mesh link = cartridge(13, 1.05f).at(0, 0, -6) + box({2.5, 2.3, 3}, gunBlack, 0.3).at(0, 0, -2);
    Mesh chain;
    // Each link is set 14 above a centre, turned about it, and the centre is then moved to (-5,
    // -13). The first, at -20 degrees, lands within 0.3 of the origin; the ninth, at 64 degrees,
    // is at about (-17.6, -6.9). Steps of 10.5 degrees are 2.57 along the arc, just over the
    // link's width of 2.5. The number of rounds decides where the belt ends, which should be over
    // the can.
    for (int i = 0; i < rounds; ++i) chain += link.at(0, 14, 0).turned(0, 0, i * 10.5f - 20).at(-5, -13, 0);
    return chain;
}

Mesh ammunitionCan() {
    return box({15, 20, 26}, olive, 0.8) + box({16, 2, 27}, oliveDark, 0.5).at(0, 9, 0) +
           box({13, 0.6, 22}, black).at(0, 9.9, 0) + box({9, 1.6, 0.4}, yellow).at(0, 2, -13).repeated(2, {0, -3.5, 0});
}

Mesh launchTube(float radius, float length) {
    // The dark core is 8 shorter than the tube, so each end looks hollow to a depth of 4. Its
    // radius lies between the pipe's inner and outer ones, which hides its edge in the wall.
    return (pipe(radius, radius * 0.8f, length, olive, 10) + cylinder(radius * 0.85f, length - 8, soot, 10) +
            pipe(radius * 1.12f, radius * 0.9f, 5, gunBlack, 10)
                .at(0, 3 - length / 2, 0)
                .repeated(2, {0, length - 6, 0}) +
            pipe(radius * 1.03f, radius * 0.9f, 3, yellow, 10).at(0, length * 0.25f, 0))
        .alongZ();
}

Mesh heavyMachineGun() {
    Mesh gun = block({-32, -7}, {24, 5}, 11, blued) + block({-14, 5}, {22, 7.5}, 12, gunmetal);
    gun +=
        block({-34, -8}, {-31, 8}, 9, gunmetal) + spadeGrips(-33) + pins({{-26, 2}, {-18, 2}, {-26, -4}, {16, -4}}, 11);
    gun += box({9, 0.8, 1.5}, gunBlack).at(0, 7.6, -6).repeated(4, {0, 0, 7});
    // Both sights are given the height 10.5, so that they line up.
    gun += tube({5, -1, -12}, {15, -1, -12}, 1.4, walnut) + notchSight(-24, 5, 10.5) + postSight(56, 3.5, 10.5);
    gun += rod(24, 60, 0, 4.2, gunmetal, 12) + slots({28, 0}, {3, 2.4}, 6, 5.2, 8.2);
    gun += box({2.2, 0.6, 3}, black).at(0, 4, 29).repeated(5, {0, 0, 5.2});
    return gun + barrel(60, 118, 0, 2.1, gunBlack) + muzzleBrake(116, 3);
}

Mesh gunShield() {
    Mesh side = extrudeZ({{9, -34}, {9, 8}, {14, 13}, {40, 13}, {46, 6}, {46, -34}}, 1.6, olive, 0.4);
    side += box({3, 44, 2}, oliveDark, 0.5).at(13, -12, -1.4) + box({34, 3, 2}, oliveDark, 0.5).at(29, -26, -1.4);
    for (const float y : {8.f, -18.f})
        side += cylinder(0.9, 1.4, steel, 6).alongZ().at(20, y, -1).repeated(3, {10, 0, 0});
    // The panel is turned about its inner edge at x = 9, which stays put while the outer edge
    // swings about 10 back towards the gunner. Mirroring leaves a gap in the middle for the gun,
    // and the box closes it below y = -10.
    return (side.turnedAbout({9, 0, 0}, {0, 16, 0}).mirrored() + box({18, 24, 1.6}, olive, 0.4).at(0, -22, 0))
        .mottled(0.04f)
        .at(0, 0, 38);
}

Mesh tripod(float height) {
    // The origin is the tilting axis, `height` above the ground, so the feet lie at 3 - height, or
    // -127 for 130.
    const Vec3 hub{0, -42, 0}, foot{0, 3 - height, 70};
    // The brace has fixed ends that suit a height of 130, where the leg passes y = -89.4 at z =
    // 39; another height needs them moved.
    const Mesh leg = taperedTube(hub, foot, 3.4, 2.4, oliveDark) + box({14, 3, 18}, gunmetal, 0.8).at(foot) +
                     tube({0, -85, 0}, {0, -90, 39}, 1.4, gunmetal);
    // The post's top, at -23, meets the underside of the yoke's base.
    return leg.around(3) + cylinder(4.5, 66, gunmetal).at(0, -56, 0) + cylinder(9, 10, oliveDark, 10, 1).at(hub);
}

Mesh yoke() {
    return (box({2, 22, 12}, oliveDark, 0.6).at(8.5, -10, 0) + cylinder(2.6, 3, steel).alongX().at(10, -2, 0))
               .mirrored() +
           box({19, 4, 12}, oliveDark, 0.8).at(0, -21, 0);
}

/// Adds the parts that every mount has, and returns the one that tilts.
Part& addMount(Model& model, const Mesh& gun, float gripZ, float muzzleZ) {
    Part& tilt = model.part("turn", {}, yoke().scaled(centimetre)).part("tilt");
    // Hands and muzzle belong to the gun part and move with it when it recoils; the ejector stays
    // with the tilting part.
    Part& recoiling = tilt.part("gun", {}, gun.scaled(centimetre));
    recoiling.part("hands", {}, gunnersHands(gripZ).scaled(centimetre));
    recoiling.marker("muzzle", {0, 0, muzzleZ * centimetre});
    tilt.marker("ejector", {0.09, 0, 0.08}, {-25, 75, 0});
    model.shading.reach = 0.12f;
    return tilt;
}

Model mountedGun() {
    Model model;
    // The tripod is attached to the model itself, so it stays still while the gun turns.
    model.part("tripod", {}, tripod(130).scaled(centimetre));
    Part& tilt = addMount(model, heavyMachineGun() + belt(9).at(-4, 5, 8), -33, 126);
    tilt +=
        (gunShield() + ammunitionCan().at(-22, -15, 8) + launchTube(6.5, 84).at(56, -2, 34).repeated(2, {0, -15, 0}) +
         box({46, 4, 8}, oliveDark, 0.8).at(30, -17, 26))
            .scaled(centimetre);
    // In metres, 4 cm in front of the upper launch tube, whose end is at 34 + 42 = 76 cm.
    tilt.marker("rockets", {0.56, -0.02, 0.8});
    return model;
}

Model doorGun() {
    Model model;
    Mesh body = turning({{5, -30}, {8, -26}, {8, 6}, {9, 7}, {9, 14}, {6.5, 18}}, blued, 12) + spadeGrips(-31);
    body += block({-32, -8}, {-29, 8}, 9, gunmetal) + rod(-22, 8, 0, 4, gunmetal).at(10, -3, 0) + rail(-22, 4, 8);
    body += turning({{8.4, -18}, {8.4, -15}}, gunBlack, 12).repeated(2, {0, 0, 14}) + belt(12).at(-6, 4, -4);
    body += box({1.6, 0.8, 1.6}, sightGlow).at(3, 8.2, -30.5).glowing();
    Part& tilt = addMount(model, body, -31, 92);
    tilt += ammunitionCan().at(-25, -24, -4).scaled(centimetre);

    // Six barrels are ringed about y and laid along z afterwards, so the part's axis runs through
    // the middle of the cluster. As a part of their own, they can spin without the body.
    Mesh barrels = cylinder(1.35, 72, gunmetal, 6).at(3.9, 54, 0).around(6);
    for (const float y : {34.f, 62.f, 85.f}) barrels += cylinder(5.9, 3, steel, 6, 0.5).at(0, y, 0);
    model["gun"].part("barrels", {}, barrels.alongZ().scaled(centimetre));
    return model;
}

} // namespace

void bake(Oven& oven) {
    save(oven, "rigs/mounted_gun", mountedGun());
    save(oven, "rigs/door_gun", doorGun());
}

} // namespace art
