// The tank, in both sides' colours. "turret" turns and "gun" tilts; each "axle" carries the wheels of both tracks.

#include "kit/kit.h"
#include "models/parts/vehicle_fittings.h"

namespace art {
namespace {

using namespace palette;

// The track covers x 1.05 to 1.67, which leaves 0.02 beside the tub, whose half width is 1.03.
constexpr float trackCentre = 1.36f, trackWidth = 0.62f;
// Both points are in the model's coordinates. The turret is modelled in place above the first and
// the cannon is moved to the second, and tank() uses them again as the joints.
constexpr Vec3 turretRing{0, 1.55f, -0.1f}, trunnion{0, 1.95f, 1.15f};

/// The right track: a chain of links around the wheels.
Mesh track() {
    const Outline loop{{-2.35f, 0.05f}, {2.3f, 0.05f},   {3.1f, 0.5f},  {3.22f, 0.8f},
                       {2.95f, 1.07f},  {-2.95f, 1.07f}, {-3.2f, 0.8f}, {-3.08f, 0.5f}};
    Mesh links;
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        // The outline is a side view, so its x becomes z here and its y stays the height.
        const Vec3 from{0, a.y, a.x}, to{0, b.y, b.x};
        links += beam(from, to, {trackWidth, 0.07f}, soot);
        // Only the top run, between (2.95, 1.07) and (-2.95, 1.07), has both ends above 1. Cleats
        // there would reach x 1.36 + 0.33 = 1.69, into the skirt, whose inner face is at 1.675.
        const bool underSkirt = a.y > 1 && b.y > 1;
        // One cleat to about every 0.26, and at least one: the bottom run is 4.65 long, so it gets
        // 17 + 1 = 18. Each fills its share from 0.25 to 0.7, which leaves gaps between them.
        const int cleats = underSkirt ? 0 : static_cast<int>(length(to - from) / 0.26f) + 1;
        for (int k = 0; k < cleats; ++k)
            links += beam(mix(from, to, (k + 0.25f) / cleats), mix(from, to, (k + 0.7f) / cleats),
                          {trackWidth + 0.04f, 0.12f}, gunmetal);
    }
    return links.at(trackCentre, 0, 0);
}

Mesh roadWheels(float radius, Colour paint) {
    // The wheel is made around the y axis, where around(3) can space the holes, and is laid along
    // x at the end. At 0.27 the holes stand just proud of the painted disc, whose face is at 0.53
    // / 2 = 0.265.
    const Mesh holes = box({0.07f, 0.02f, 0.07f}, black).at(radius * 0.5f, 0.27f, 0).around(3);
    const Mesh wheel = cylinder(radius, 0.48f, rubber, 10) + cylinder(radius * 0.78f, 0.53f, paint, 10) +
                       cylinder(0.08f, 0.6f, gunmetal, 5) + holes;
    return wheel.alongX().at(trackCentre, 0, 0).mirrored();
}

Mesh skirt(const Livery& livery) {
    Mesh plates = extrudeX({{1.9f, 0.76f}, {2.7f, 0.8f}, {3.3f, 1.08f}, {3.2f, 1.27f}, {1.9f, 1.27f}}, 0.09f,
                           livery.accent, 0.02f);
    // Five plates, each 0.97 long, step back by 1.01 from z 1.39 to -2.65, which leaves joints of
    // 0.04. The first ends at 1.39 + 0.485 = 1.875, just behind the coloured front piece that
    // starts at 1.9.
    for (int i = 0; i < 5; ++i)
        plates += box({0.09f, 0.51f, 0.97f}, livery.paint.shade(i % 2 ? 0.86f : 0.98f), 0.02f)
                      .at(0, 1.015f, 1.39f - i * 1.01f);
    return plates.at(1.72f, 0, 0);
}

Mesh tankHull(const Livery& livery) {
    const Colour paint = livery.paint, dark = paint.shade(0.72f);
    const Mesh tub =
        extrudeX({{-2.7f, 0.42f}, {2.6f, 0.42f}, {3.3f, 1.05f}, {3.3f, 1.15f}, {-3.15f, 1.15f}}, 2.06f, dark);
    const Mesh deck = extrudeX(
        {{-3.2f, 1.13f}, {3.35f, 1.13f}, {3.3f, 1.22f}, {1.7f, 1.54f}, {-1.5f, 1.54f}, {-1.7f, 1.66f}, {-3.15f, 1.66f}},
        3.4f, paint, 0.06f);
    const Mesh lamp = box({0.3f, 0.2f, 0.2f}, dark, 0.03f).at(1.25f, 1.37f, 2.95f) +
                      box({0.2f, 0.11f, 0.02f}, lampLight).glowing().at(1.25f, 1.39f, 3.055f);
    const Mesh side = track() + skirt(livery) + lamp + grille({1.1f, 1.1f}, 6, dark).at(0.7f, 1.67f, -2.4f) +
                      cylinder(0.29f, 0.95f, mix(paint, rust, 0.45f), 9, 0.03f).alongX().at(0.62f, 1.42f, -3.42f) +
                      box({0.12f, 0.16f, 0.2f}, gunBlack).at(0.65f, 0.85f, 3.12f) +
                      box({0.3f, 0.14f, 1.2f}, dark, 0.02f).at(1.5f, 1.6f, -0.7f);
    const Mesh bricks = box({0.42f, 0.09f, 0.42f}, paint.shade(1.12f), 0.02f)
                            .at(-0.69f, 0, 0)
                            .repeated(4, {0.46f, 0, 0})
                            .repeated(2, {0, 0, -0.47f});
    // The bricks lie on the sloping front of the deck, which falls 1.54 - 1.22 = 0.32 over 3.3 -
    // 1.7 = 1.6: a tangent of 0.2, or 11.3 degrees. If the outline changes, this angle must follow
    // or the bricks float or sink.
    return tub + deck + side.mirrored() + bricks.turned(11.3f, 0, 0).at(0, 1.33f, 2.92f) +
           cylinder(0.3f, 0.09f, dark, 8).at(0, 1.53f, 1.85f) + cylinder(1.15f, 0.12f, gunBlack, 12).at(turretRing);
}

Mesh turret(const Livery& livery) {
    const Colour paint = livery.paint, dark = paint.shade(0.72f);
    Points shell;
    for (const Vec3 corner : {Vec3{0.5f, 1.66f, 1.3f},
                              {0.45f, 1.9f, 1.55f},
                              {0.42f, 2.27f, 1},
                              {1.3f, 1.62f, 0.5f},
                              {1.36f, 1.9f, 0.65f},
                              {1.12f, 2.32f, 0.3f},
                              {1.3f, 1.62f, -1},
                              {1.3f, 1.9f, -1.3f},
                              {1.f, 1.85f, -1.95f},
                              {0.95f, 2.3f, -1.85f}}) {
        shell.push_back(corner);
        shell.push_back({-corner.x, corner.y, corner.z});
    }
    const Mesh smokeTubes =
        tube({1.2f, 2.15f, 0.15f}, {1.38f, 2.38f, 0.38f}, 0.055f, gunBlack, 5).repeated(3, {0, 0, -0.15f});
    const Mesh side = smokeTubes + insignia(0.33f, livery).turned(0, -3, 27).at(1.22f, 2.08f, -0.75f) +
                      whipAerial({0.8f, 2.34f, -1.6f}, 1.7f);
    const Mesh cupola = cylinder(0.4f, 0.2f, dark, 8, 0.03f) + cylinder(0.31f, 0.07f, paint, 8).at(0, 0.13f, 0) +
                        box({0.03f, 0.07f, 0.15f}, glass).at(0.375f, 0.02f, 0).around(8);
    const Mesh stowage = box({1.7f, 0.34f, 0.4f}, dark, 0.03f).at(0, 2.03f, -2.1f) +
                         cylinder(0.17f, 1, canvas, 7).alongX().at(-0.25f, 2.35f, -2.1f) +
                         jerrycan(olive).at(0.58f, 2.3f, -2.1f);
    return hull(shell, paint) + side.mirrored() + cupola.at(0.5f, 2.4f, -0.5f) +
           cylinder(0.3f, 0.08f, dark, 8).at(-0.52f, 2.34f, -0.55f) + stowage +
           box({0.36f, 0.24f, 0.34f}, dark, 0.03f).at(-0.6f, 2.4f, 0.35f) +
           box({0.26f, 0.12f, 0.02f}, glass).at(-0.6f, 2.42f, 0.525f) +
           box({1.7f, 0.02f, 0.3f}, livery.accent).at(0, 2.31f, -1.25f) +
           box({0.08f, 0.3f, 0.08f}, gunBlack).at(0.5f, 2.6f, -0.15f) +
           heavyMachineGun().scaled(0.85f).at(0.5f, 2.78f, -0.35f);
}

Mesh cannon(const Livery& livery) {
    const Colour paint = livery.paint;
    // Each pair is a radius and a distance along the barrel. It is drawn upright, so y here
    // becomes z once alongZ() has laid it down.
    const Mesh barrel = lathe({{0.19f, 0.4f},
                               {0.14f, 0.8f},
                               {0.115f, 1.7f},
                               {0.165f, 1.8f},
                               {0.165f, 2.35f},
                               {0.105f, 2.45f},
                               {0.095f, 3.6f}},
                              paint) +
                        cylinder(0.17f, 0.16f, livery.accent).at(0, 2.08f, 0) +
                        pipe(0.14f, 0.08f, 0.36f, gunBlack).at(0, 3.72f, 0);
    return (box({0.66f, 0.5f, 0.7f}, paint.shade(0.72f), 0.08f).at(0, 0, 0.2f) + barrel.alongZ()).at(trunnion);
}

Model tank(const Livery& livery) {
    Model model{.shading = {.reach = 0.6f, .onGround = true}};
    Part& hull = model.part("hull", {}, tankHull(livery));
    hull.part("shade", {}, groundShade({3.7f, 6.2f}));
    int number = 0;
    const auto addAxle = [&](Vec3 at, float radius) {
        hull.part("axle_" + std::to_string(++number), at, roadWheels(radius, livery.paint.shade(0.85f)).at(at));
    };
    // Numbers follow the order of the calls: axle_1 to axle_6 from back to front, then the raised
    // end wheels. The rims reach down to 0.46 - 0.38 = 0.08, just inside the links, whose top is
    // at 0.085.
    for (int i = 0; i < 6; ++i) addAxle({0, 0.46f, -2.1f + i * 0.84f}, 0.38f);
    for (const float z : {-2.85f, 2.87f}) addAxle({0, 0.74f, z}, 0.29f);

    Part& top = hull.part("turret", turretRing, turret(livery));
    // Hung on the turret, not the gun, so it does not tilt with the cannon. Its x and y repeat
    // those of the machine gun placed in turret().
    top.marker("machine_gun_muzzle", {0.5f, 2.78f, 0.95f});
    // The gun is a child of the turret, so it turns with it and tilts by itself. The bore ends
    // 3.72 + 0.18 = 3.9 from the trunnion, and the marker sits 0.05 in front of that.
    top.part("gun", trunnion, cannon(livery)).marker("muzzle", trunnion + Vec3{0, 0, 3.95f});
    return model;
}

} // namespace

void bake(Oven& oven) {
    save(oven, "vehicles/tank", tank(enemyLivery));
    save(oven, "vehicles/tank_friendly", tank(friendlyLivery));
}

} // namespace art
