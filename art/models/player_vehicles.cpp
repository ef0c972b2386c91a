/*
 * Builds two vehicles from simple solids as trees of named parts and saves each as a rig. Small
 * functions return the meshes, with paired pieces made once at +x and then mirrored, and
 * helicopter() and tank() hang them on parts. Meshes are placed in the coordinates of the whole
 * vehicle, and a pivot only tells where a part turns, so a moving piece needs the same point in
 * its mesh and its pivot.
 */
#include "kit/kit.h"

// The player's own helicopter and tank.
namespace art {
using namespace palette;

namespace {

// The helicopter's origin is the middle of its cabin, at the height of the door gun.
constexpr float floorY = -1.05f, roofY = 0.95f, sideX = 1.05f, doorHalf = 0.95f;

Mesh rivets(Vec3 first, int count, Vec3 step) {
    return sphere(0.011, steel, 4).at(first).repeated(count, step);
}

/// One side of the cabin, around its open door.
Mesh cabinSide() {
    Mesh side;
    // Each pass builds one end of the doorway, with end flipping what depends on z. The post
    // stands at -0.95 or 0.95, the wall runs from there out to 1.7, and the brace leans back into
    // the opening by 0.32.
    for (const float end : {-1.f, 1.f}) {
        const float z = end * doorHalf;
        side += boxBetween({sideX - 0.04f, floorY, z}, {sideX + 0.04f, roofY, end * 1.7f}, olive, 0.02);
        side += box({0.16, 2, 0.1}, oliveDark, 0.025).at(sideX, -0.05, z);
        side += rivets({sideX - 0.082f, -0.9, z}, 12, {0, 0.15, 0});
        side += beam({sideX, roofY - 0.42f, z}, {sideX, roofY - 0.1f, z - end * 0.32f}, {0.15, 0.14}, oliveDark, 0.02);
        side += sweep(
            {{sideX - 0.07f, -0.1, z}, {sideX - 0.15f, -0.05, z}, {sideX - 0.15f, 0.3, z}, {sideX - 0.07f, 0.35, z}},
            {0.014}, yellow);
        side += box({0.05, 0.32, 0.3}, fieldGrey, 0.015).at(sideX - 0.06f, 0.1, end * 1.25f);
        side += box({0.05, 0.05, 0.6}, oliveDark, 0.01).at(sideX - 0.05f, -0.7, end * 1.3f).repeated(4, {0, 0.45, 0});
        // The strut's foot has to agree with skidY and the skid's x of 1.5 below, or the skid
        // would hang loose.
        side += sweep({{0.7, floorY - 0.2f, z}, {1.3, floorY - 0.35f, z}, {1.5, floorY - 0.75f, z}}, {0.04}, gunmetal);
    }
    side += box({0.16, 0.2, 2 * doorHalf}, oliveDark, 0.025).at(sideX, roofY - 0.1f, 0);
    side += rivets({sideX - 0.082f, roofY - 0.12f, -0.75}, 11, {0, 0, 0.15});
    // Ten stripes of 0.19 fill the door's width of 1.9: the first runs from -0.95 to -0.76 and the
    // last ends at 0.95. Another doorHalf needs other numbers here.
    for (int i = 0; i < 10; ++i)
        side += box({0.14, 0.03, 0.19}, i % 2 ? black : yellow).at(sideX - 0.02f, floorY + 0.01f, -0.855f + 0.19f * i);
    const float skidY = floorY - 0.75f;
    return side + sweep({{1.5, skidY, -1.7}, {1.5, skidY, 2}, {1.5, skidY + 0.25f, 2.5}}, {0.05}, gunBlack);
}

// The pod is shaped standing on the y axis and then laid along z. The bracket is added after that,
// in final coordinates, and reaches 0.6 toward -x, which is inward for a pod placed at +x.
Mesh rocketPod() {
    Mesh pod = lathe({{0.14, -0.7}, {0.21, -0.55}, {0.21, 0.6}, {0.18, 0.7}}, olive, 10) +
               cylinder(0.215, 0.07, yellow, 10).at(0, 0.4, 0) +
               cone(0.04, 0.01, 0.14, white, 6).at(0.11, 0.75, 0).around(6);
    return pod.alongZ() + beam({0, 0.15, 0}, {-0.6, 0.3, 0}, {0.4, 0.07}, oliveDark, 0.02);
}

Model helicopter() {
    Model model;
    Part& body = model.part("body", {}, cabinSide().mirrored());
    body += box({2.1, 0.3, 3.4}, gunmetal, 0.06).at(0, floorY - 0.15f, 0) +
            box({2.2, 0.25, 3.4}, olive, 0.1).at(0, roofY + 0.1f, 0);
    body += box({0.05, 0.015, 3.2}, steel).at(-0.8, floorY, 0).repeated(9, {0.2, 0, 0});
    // The nose starts at z 1.7 and the tail below ends at -1.7 with the same 2.2 by 2.5 section,
    // so both close against the cabin, which is 3.4 long. Faces centred beyond z 2.9 and above y
    // -0.5 become glass, which leaves the first stretch of the nose olive.
    body += loft({chamferedZ({0, -0.1, 1.7}, {2.2, 2.5}, 0.35), chamferedZ({0, -0.25, 2.9}, {1.9, 2}, 0.45),
                  chamferedZ({0, -0.7, 3.9}, {0.9, 0.8}, 0.25)},
                 olive)
                .paintedBy([](Vec3 centre, Vec3, Colour colour) {
                    return centre.z > 2.9f && centre.y > -0.5f ? glassDark : colour;
                });
    body += loft({chamferedZ({0, 0.75, -8}, {0.3, 0.4}, 0.08), chamferedZ({0, 0.4, -3.2}, {0.9, 1.1}, 0.25),
                  chamferedZ({0, -0.1, -1.7}, {2.2, 2.5}, 0.35)},
                 olive);
    body += extrudeX({{-7.3, 0.7}, {-8.2, 2.2}, {-8.7, 2.2}, {-8.2, 0.5}}, 0.12, oliveDark, 0.03);
    body += box({2.2, 0.07, 0.55}, oliveDark, 0.02).at(0, 0.7, -6.2) +
            box({1.3, 0.6, 2.8}, oliveDark, 0.18).at(0, 1.45, -0.4);
    body += rocketPod().at(1.75, -1.15, 1.5).mirrored();
    // The post of the door gun.
    body += sweep({{0.98, floorY, 0}, {0.98, -0.55, 0}, {1.2, -0.38, 0}, {1.2, -0.22, 0}}, {0.04}, gunmetal, 8);
    body.marker("mount", {1.2, 0, 0}, {0, 90, 0});
    body.marker("rockets", {1.9, -1.1, 1.5});

    // A blade runs from 0.4, the hub's radius, to 6.4. Its yellow band is 0.005 wider and thicker,
    // so that the two surfaces do not coincide.
    const Mesh blade =
        box({0.38, 0.04, 6}, gunBlack, 0.015).at(0, 0, 3.4) + box({0.385, 0.045, 0.3}, yellow).at(0, 0, 6.2);
    body.part(
        "rotor", {0, 2.1, 0},
        (blade.around(4) + cylinder(0.4, 0.14, gunmetal) + cylinder(0.1, 0.6, steel).at(0, -0.3, 0)).at(0, 2.1, 0));
    model.shading.reach = 0.4f;
    return model;
}

Mesh trackAndWheels() {
    // The side is built around x 0 and moved out to 1.4 at the end. The wheels are 0.64 wide
    // against the belt's 0.58, so they stand out by 0.03 on either face.
    Mesh side = extrudeX({{-3.1, 0.75}, {-2.4, 0}, {2.3, 0}, {3.2, 0.8}, {3, 1.05}, {-3, 1.05}}, 0.58, rubber, 0.05);
    side += (cylinder(0.34, 0.64, oliveDark, 10, 0.04) + cylinder(0.12, 0.7, gunmetal))
                .alongX()
                .at(0, 0.38, -2.05)
                .repeated(6, {0, 0, 0.8});
    side += box({0.08, 0.55, 1.12}, tan, 0.025).at(0.34, 0.95, -2.35).repeated(5, {0, 0, 1.17}).mottled(0.04f);
    return (side + box({0.76, 0.08, 6.4}, tan.shade(0.92f), 0.03).at(0, 1.22, 0)).at(1.4, 0, 0);
}

Mesh tankHull() {
    Mesh hull = extrudeX({{-3.1, 0.5}, {2.6, 0.45}, {3.25, 0.95}, {1.7, 1.45}, {-3.1, 1.5}}, 2.3, tan, 0.06);
    Mesh side = trackAndWheels() + box({0.5, 0.24, 1.1}, olive, 0.04).at(1.42, 1.38, -2.2);
    side += box({0.85, 0.03, 1.3}, soot).at(0.52, 1.5, -2.3) +
            box({0.85, 0.04, 0.07}, khaki).at(0.52, 1.52, -2.85).repeated(7, {0, 0, 0.18});
    side += box({0.26, 0.18, 0.18}, gunmetal, 0.03).at(1.35, 1.34, 2.8) +
            box({0.18, 0.11, 0.02}, lampLight).at(1.35, 1.34, 2.9).glowing();
    side += sweep({{1.45, 1.29, 2.3}, {1.55, 1.29, 1}, {1.45, 1.29, -0.6}}, {0.025}, gunmetal);
    return hull + side.mirrored() + cylinder(0.32, 0.08, khaki, 10, 0.02).at(0, 1.42, 1.85);
}

Mesh hatch(float radius) {
    return cylinder(radius, 0.12, khaki, 10, 0.025) + cylinder(radius * 0.78f, 0.05, tan, 10, 0.02).at(0, 0.08, 0) +
           box({0.14, 0.06, 0.05}, glassDark).at(0, 0.02, radius - 0.02f).around(5) +
           box({0.18, 0.03, 0.03}, gunmetal).at(0, 0.12, 0);
}

Mesh tankTurret() {
    const Outline half{{0.35, 1.5}, {1.3, 0.75}, {1.3, -0.9}, {1, -1.75}};
    // Each corner gives four points: left and right at the bottom, and the same drawn in to 0.86
    // at the top, which slopes the walls. {1.3, -0.9} becomes {1.118, -0.774} up there.
    Points corners;
    for (const Vec2 corner : half)
        for (const float side : {-1.f, 1.f}) {
            corners.push_back({side * corner.x, 1.55, corner.y});
            corners.push_back({side * corner.x * 0.86f, 2.25, corner.y * 0.86f});
        }
    Mesh turret = hull(corners, tan) + cylinder(1, 0.2, gunmetal, 12).at(0, 1.5, 0);
    turret += hatch(0.36).at(0.5, 2.3, -0.35) + hatch(0.3).at(-0.55, 2.29, -0.4);
    turret +=
        box({0.36, 0.22, 0.4}, khaki, 0.04).at(0.55, 2.34, 0.55) + box({0.26, 0.12, 0.02}, glass).at(0.55, 2.35, 0.755);
    turret += box({0.7, 0.03, 0.55}, khaki, 0.01).at(0.4, 2.26, -1.15).mirrored();

    Mesh side = taperedTube({0.95, 2.2, -1.35}, {1.15, 3.5, -1.6}, 0.014, 0.005, gunBlack) +
                cylinder(0.05, 0.12, gunmetal).at(0.95, 2.24, -1.35);
    side += tube({1.22, 2, 0.3}, {1.36, 2.22, 0.5}, 0.05, oliveDark).repeated(3, {0, 0, -0.15});
    side += box({0.45, 0.07, 0.3}, khaki, 0.02).turned(0, 38, 0).at(0.72, 2.25, 0.85);
    // The rail stops at x 0, where its mirror image meets it and closes the loop round the back.
    for (const float y : {1.8f, 2.12f})
        side += sweep({{1.15, y, -1.2}, {1.1, y, -2.15}, {0, y, -2.15}}, {0.02}, gunmetal);
    turret += side.mirrored() + box({2.1, 0.04, 0.5}, gunmetal).at(0, 1.78, -1.9);
    // What the crew has stowed in the basket.
    turret += cylinder(0.17, 0.9, canvas, 8, 0.05).alongX().at(-0.5, 2, -1.9) +
              cylinder(0.18, 0.05, leather).alongX().at(-0.75, 2, -1.9).repeated(2, {0.5, 0, 0});
    return turret + box({0.18, 0.44, 0.34}, olive, 0.035).at(0.3, 2.02, -1.9).repeated(3, {0.24, 0, 0}).mottled(0.08f);
}

Model tank() {
    Model model;
    // Each part hangs from the one before: hull, turret, cradle, barrel. Turning the turret takes
    // the guns round with it, and tilting the cradle lifts the barrel and both machine guns
    // together.
    Part& turret = model.part("hull", {}, tankHull()).part("turret", {0, 1.5, 0}, tankTurret());
    const Vec3 trunnion{0, 1.92, 1.15};
    const Mesh machineGun = (cylinder(0.05, 0.6, gunmetal) + cylinder(0.025, 1.2, gunBlack).at(0, 0.3, 0)).alongZ();
    Part& cradle = turret.part(
        "cradle", trunnion,
        (box({0.9, 0.55, 0.8}, khaki, 0.1).at(0, 0, 0.2) + machineGun.at(0.32, 0.14, 0.8).mirrored()).at(trunnion));
    // The marker is at the tip of the thin barrel: 0.8 for the gun's place, 0.3 for the barrel's
    // shift and half its length of 1.2 make 1.7.
    cradle.marker("gun_left", trunnion + Vec3{-0.32, 0.14, 1.7});
    cradle.marker("gun_right", trunnion + Vec3{0.32, 0.14, 1.7});
    const Mesh barrel =
        lathe({{0.16, 0.3}, {0.13, 1}, {0.11, 1.9}, {0.16, 2}, {0.16, 2.5}, {0.1, 2.6}, {0.09, 4.1}}, tan, 10) +
        pipe(0.125, 0.07, 0.35, gunmetal, 10).at(0, 4.2, 0) +
        cylinder(0.105, 0.07, white, 10).at(0, 3.4, 0).repeated(2, {0, 0.16, 0});
    // The pipe at the tip spans 4.025 to 4.375, so the marker at 4.4 lies just in front of it.
    cradle.part("barrel", trunnion, barrel.alongZ().at(trunnion)).marker("muzzle", trunnion + Vec3{0, 0, 4.4});
    model.shading = {.reach = 0.5f, .onGround = true};
    return model;
}

} // namespace

void bake(Oven& oven) {
    save(oven, "rigs/helicopter", helicopter());
    save(oven, "rigs/tank", tank());
}

} // namespace art
