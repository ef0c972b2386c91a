/*
 * Builds the helicopter as a body with a rotor part on it, and saves it as a rig with a clip that
 * spins the rotor. The cabin is modelled as one side at +x and one end wall at -z, which
 * helicopter() mirrors and turns round to close the room. Nose, tail, pods and gun post are then
 * added in the same coordinates. The walls, posts and struts follow the constants for floor, roof
 * and door, but the nose and tail have sizes of their own.
 */
#include "kit/kit.h"

// The player's own helicopter, made to be seen from inside its door.
namespace art {
using namespace palette;

namespace {

// The helicopter's origin is the middle of its cabin, at the height of the door gun.
constexpr float floorY = -1.05f, roofY = 1.15f, sideX = 1.05f, doorHalf = 0.9f;

Mesh rivets(Vec3 first, int count, Vec3 step) {
    return sphere(0.011, steel, 4).at(first).repeated(count, step);
}

/// One side of the cabin, around its open door.
Mesh cabinSide() {
    Mesh side;
    // Builds the front and back of the doorway in one pass. For end = -1 the wall runs from z =
    // -0.9 to -1.7, so boxBetween gets its corners in falling order there.
    for (const float end : {-1.f, 1.f}) {
        const float z = end * doorHalf;
        side += boxBetween({sideX - 0.04f, floorY, z}, {sideX + 0.04f, roofY, end * 1.7f}, olive, 0.02);
        side += box({0.16, roofY - floorY, 0.1}, oliveDark, 0.025).at(sideX, (roofY + floorY) / 2, z);
        // The post's inner face is at sideX - 0.08, so the rivets, centred 0.002 beyond it, show
        // as half domes.
        side += rivets({sideX - 0.082f, -0.9, z}, 12, {0, 0.15, 0});
        side += beam({sideX, roofY - 0.42f, z}, {sideX, roofY - 0.1f, z - end * 0.32f}, {0.15, 0.14}, oliveDark, 0.02);
        side += sweep(
            {{sideX - 0.07f, -0.1, z}, {sideX - 0.15f, -0.05, z}, {sideX - 0.15f, 0.3, z}, {sideX - 0.07f, 0.35, z}},
            {0.014}, yellow);
        side += box({0.05, 0.32, 0.3}, fieldGrey, 0.015).at(sideX - 0.06f, 0.1, end * 1.25f);
        side += box({0.05, 0.05, 0.6}, oliveDark, 0.01).at(sideX - 0.05f, -0.7, end * 1.3f).repeated(4, {0, 0.45, 0});
        // The strut ends at x = 1.5 and floorY - 0.75, which is where the skid runs; change it
        // together with skidY.
        side += sweep({{0.7, floorY - 0.2f, z}, {1.3, floorY - 0.35f, z}, {1.5, floorY - 0.75f, z}}, {0.04}, gunmetal);
    }
    side += box({0.16, 0.2, 2 * doorHalf}, oliveDark, 0.025).at(sideX, roofY - 0.1f, 0);
    side += rivets({sideX - 0.082f, roofY - 0.12f, -0.75}, 11, {0, 0, 0.15});
    // Ten tiles 0.19 wide have their centres from z = -0.855 to 0.855, which covers the sill from
    // post to post.
    for (int i = 0; i < 10; ++i)
        side += box({0.14, 0.03, 0.19}, i % 2 ? black : yellow).at(sideX - 0.02f, floorY + 0.01f, -0.855f + 0.19f * i);
    // The cabin lies in shadow, so it is painted pale inside.
    side = side.paintedBy([](Vec3, Vec3 normal, Colour colour) {
        // Olive is recognised by its green value alone and by exact equality, so this must run
        // before anything that alters the colours. The test on the normal spares faces that look
        // towards +x, the outside, and so holds only before the side is mirrored.
        const bool isOlive = colour.g == olive.g || colour.g == oliveDark.g;
        return isOlive && normal.x < 0.5f ? mix(colour, stoneLight, 0.55f) : colour;
    });
    const float skidY = floorY - 0.75f;
    return side + sweep({{1.5, skidY, -1.7}, {1.5, skidY, 2}, {1.5, skidY + 0.25f, 2.5}}, {0.05}, gunBlack);
}

/// The wall at the back of the cabin: quilted padding, a canvas bench with its belts, and a first-aid box.
Mesh bulkhead() {
    // Pads 0.38 wide at steps of 0.4 leave narrow seams between them.
    const Mesh quilt = box({0.38, 0.4, 0.06}, stoneLight, 0.025).at(-0.8, floorY + 0.25f, 0).repeated(5, {0.4, 0, 0});
    Mesh wall = quilt.repeated(5, {0, 0.42, 0}).mottled(0.05f) +
                tube({-0.95, floorY + 0.45f, 0.5}, {0.95, floorY + 0.45f, 0.5}, 0.02, steel);
    Mesh seat = box({0.54, 0.05, 0.46}, terracotta, 0.02).at(0, 0.45, 0.26) +
                box({0.54, 0.62, 0.04}, terracotta, 0.015).at(0, 0.85, 0.06);
    seat += (beam({0.14, 1.15, 0.09}, {0.04, 0.5, 0.16}, {0.05, 0.01}, gunBlack) +
             tube({0.24, 0, 0.46}, {0.24, 0.45, 0.5}, 0.015, steel))
                .mirrored();
    // The seat is modelled around x = 0 with heights measured from the floor, so its belt and leg
    // can be mirrored before it is placed here.
    wall += seat.at(-0.62, floorY, 0).repeated(3, {0.62, 0, 0});
    const Mesh cross = box({0.14, 0.045, 0.01}, teal) + box({0.045, 0.14, 0.01}, teal);
    // The wall is made at z = 0 facing +z and moved back last. The around(2) in helicopter() then
    // gives a second one at z = 1.67, facing the first.
    return (wall + (box({0.3, 0.22, 0.1}, white, 0.02) + cross.at(0, 0, 0.052)).at(0.6, 0.45, 0.08)).at(0, 0, -1.67);
}

Mesh rocketPod() {
    Mesh pod = lathe({{0.14, -0.7}, {0.21, -0.55}, {0.21, 0.6}, {0.18, 0.7}}, olive, 10) +
               cylinder(0.215, 0.07, yellow, 10).at(0, 0.4, 0) +
               cone(0.04, 0.01, 0.14, white, 6).at(0.11, 0.75, 0).around(6);
    // The pod and its ring of rockets are made upright, because around() circles the y axis. The
    // bracket is added after the pod is laid along z, and reaches towards -x, where the body is.
    return pod.alongZ() + beam({0, 0.15, 0}, {-0.6, 0.3, 0}, {0.4, 0.07}, oliveDark, 0.02);
}

Model helicopter() {
    Model model;
    Part& body = model.part("body", {}, cabinSide().mirrored() + bulkhead().around(2));
    body += box({2.1, 0.3, 3.4}, gunmetal, 0.06).at(0, floorY - 0.15f, 0) +
            box({2.2, 0.25, 3.4}, olive, 0.1).at(0, roofY + 0.1f, 0);
    body += box({0.05, 0.015, 3.2}, steel).at(-0.8, floorY, 0).repeated(9, {0.2, 0, 0});
    body += loft({chamferedZ({0, -0.1, 1.7}, {2.2, 2.5}, 0.35), chamferedZ({0, -0.25, 2.9}, {1.9, 2}, 0.45),
                  chamferedZ({0, -0.7, 3.9}, {0.9, 0.8}, 0.25)},
                 olive)
                .paintedBy([](Vec3 centre, Vec3, Colour colour) {
                    // Only upper faces of the front span become glass. Its top slopes from y =
                    // 0.75 to -0.3, and so passes the test, while the chin lies below -0.5 and
                    // stays olive.
                    return centre.z > 2.9f && centre.y > -0.5f ? glassDark : colour;
                });
    body += loft({chamferedZ({0, 0.75, -8}, {0.3, 0.4}, 0.08), chamferedZ({0, 0.4, -3.2}, {0.9, 1.1}, 0.25),
                  chamferedZ({0, -0.1, -1.7}, {2.2, 2.5}, 0.35)},
                 olive);
    body += extrudeX({{-7.3, 0.7}, {-8.2, 2.2}, {-8.7, 2.2}, {-8.2, 0.5}}, 0.12, oliveDark, 0.03);
    body += box({2.2, 0.07, 0.55}, oliveDark, 0.02).at(0, 0.7, -6.2) +
            box({1.3, 0.6, 2.8}, oliveDark, 0.18).at(0, 1.6, -0.4);
    body += rocketPod().at(1.75, -1.15, 1.5).mirrored();
    // The post of the door gun.
    body += sweep({{0.98, floorY, 0}, {0.98, -0.55, 0}, {0.85, -0.38, 0}, {0.85, -0.22, 0}}, {0.04}, gunmetal, 8);
    // Straight above the top of the post, at the height of the model's origin.
    body.marker("mount", {0.85, 0, 0}, {0, 90, 0});
    body.marker("rockets", {1.9, -1.1, 1.5});

    const Mesh blade =
        box({0.38, 0.04, 6}, gunBlack, 0.015).at(0, 0, 3.4) + box({0.385, 0.045, 0.3}, yellow).at(0, 0, 6.2);
    // The blades start 0.4 from the axis, at the rim of the hub. They are copied round the origin
    // first and then raised to the pivot, so that the rotor spins about its own middle.
    body.part(
        "rotor", {0, 2.1, 0},
        (blade.around(4) + cylinder(0.4, 0.14, gunmetal) + cylinder(0.1, 0.6, steel).at(0, -0.3, 0)).at(0, 2.1, 0));
    // The last key stands at the clip's own length, 0.36. A whole turn at an even speed ends as it
    // began, so the clip can repeat without a jerk.
    model.clip("fly", 0.36f).turn("rotor", {{0, {}}, {0.36f, {0, 360, 0}, Ease::linear}});
    model.shading = {.occlusion = 0.3f, .reach = 0.3f};
    return model;
}

} // namespace

void bake(Oven& oven) {
    save(oven, "rigs/helicopter", helicopter());
}

} // namespace art
