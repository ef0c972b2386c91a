// The armoured car, in both sides' colours. Its "turret" turns and tilts as one.

#include "kit/kit.h"
#include "models/parts/vehicle_fittings.h"

namespace art {
namespace {

using namespace palette;

constexpr float wheelRadius = 0.48f, halfWheelbase = 1.6f;
constexpr Vec3 mount{0, 2.33f, -0.2f};

/// The body's side, with an arch over each wheel.
Outline flank() {
    Outline side{{2.4f, 0.72f}, {2.42f, 1.12f}, {2.2f, 1.24f}, {0.85f, 1.33f}, {-2.35f, 1.33f}, {-2.35f, 0.7f}};
    // Outline points are {z, y}. The line above ends at the rear, so the rear arch comes first and
    // each arch runs from back to front; another order would make the outline cross itself. The
    // arches span z = -2.26 to -0.94 and 0.94 to 2.26.
    for (const float axle : {-halfWheelbase, halfWheelbase})
        for (const Vec2 point : {Vec2{-0.66f, 0.52f}, {-0.42f, 1.08f}, {0.42f, 1.08f}, {0.66f, 0.52f}})
            side.push_back({axle + point.x, point.y});
    return side;
}

Mesh door(float z, Colour colour, const Livery& livery) {
    // The window leans 11 degrees to match the cabin wall, which moves in by 0.12 over a rise of
    // 0.6. The glass is thicker than its frame, 0.085 against 0.07, so it shows on both faces.
    return box({0.06f, 0.7f, 0.8f}, colour, 0.02f).at(1.1f, 0.97f, z) +
           box({0.04f, 0.04f, 0.15f}, gunBlack).at(1.14f, 1.22f, z - 0.26f) +
           (box({0.07f, 0.44f, 0.68f}, livery.paint.shade(0.85f), 0.02f) + box({0.085f, 0.3f, 0.54f}, glassDark))
               .turned(0, 0, 11)
               .at(1.02f, 1.6f, z - 0.05f);
}

Mesh carBody(const Livery& livery) {
    const Colour paint = livery.paint, dark = paint.shade(0.7f);
    Points cabin;
    // Five corners for each side, with x flipped by the multiplication. The hull wraps round them,
    // so their order does not matter.
    for (const float x : {-1.f, 1.f})
        for (const Vec3 corner : {Vec3{1.07f, 1.32f, 0.92f},
                                  {0.95f, 1.92f, 0.7f},
                                  {0.95f, 1.92f, -1.2f},
                                  {1.07f, 1.32f, -2.33f},
                                  {1.03f, 1.5f, -2.3f}})
            cabin.push_back(corner * Vec3{x, 1, 1});
    // One side only, mirrored below. The front bar therefore ends at x = 0, where its halves meet.
    // The insignia's 1.135 is just clear of the door's face at 1.1 + 0.03.
    const Mesh side = door(0.43f, livery.accent, livery) + door(-0.43f, paint, livery) +
                      insignia(0.26f, livery).at(1.135f, 0.95f, 0.43f) +
                      box({0.8f, 0.38f, 0.04f}, glassDark).turned(-20, 0, 0).at(0.46f, 1.63f, 0.815f) +
                      cylinder(0.11f, 0.05f, lampLight, 8).glowing().alongZ().at(0.72f, 0.98f, 2.42f) +
                      cylinder(0.14f, 0.05f, gunBlack, 8).alongZ().at(0.72f, 0.98f, 2.405f) +
                      box({0.12f, 0.08f, 0.03f}, orange).at(0.96f, 1.02f, 2.415f) +
                      box({0.16f, 0.24f, 0.05f}, gunBlack, 0.015f).at(1.25f, 1.56f, 0.84f) +
                      beam({1.05f, 1.4f, 0.85f}, {1.24f, 1.47f, 0.84f}, {0.03f, 0.03f}, gunBlack) +
                      sweep({{0.5f, 0.65f, 2.55f}, {0.5f, 1.15f, 2.6f}, {0.42f, 1.24f, 2.56f}, {0, 1.24f, 2.56f}},
                            {0.035f}, gunBlack, 5) +
                      box({0.2f, 0.06f, 1.7f}, gunBlack).at(1.13f, 0.5f, 0) +
                      box({0.12f, 0.16f, 0.03f}, orange).at(0.93f, 1.1f, -2.36f);
    // Kept out of the mirrored mesh because each of these appears once.
    const Mesh rear = tyredWheel(0.42f, 0.26f, dark).turned(0, 90, 0).at(0.3f, 1.2f, -2.5f) +
                      jerrycan(olive).at(-0.55f, 1.1f, -2.44f) + whipAerial({-0.95f, 1.55f, -2.15f}, 1.9f);
    // The post under the gun reaches 2.15 + 0.18 = 2.33, the height of mount, but takes only z
    // from it; a new mount height needs new numbers here.
    return extrudeX(flank(), 2.18f, paint, 0.04f) + hull(cabin, paint) + side.mirrored() + rear +
           box({1.5f, 0.7f, 4.4f}, soot).at(0, 0.74f, 0) +
           box({2.1f, 0.17f, 5.05f}, gunBlack, 0.03f)
               .withCorners([](Corner& c) { c.position.x *= 0.68f; })
               .at(0, 0.64f, 0.04f) +
           grille({0.32f, 1}, 7, paint).turned(0, 90, 0).turned(90, 0, 0).at(0, 0.95f, 2.41f) +
           grille({0.9f, 0.5f}, 4, dark).turned(3.8f, 0, 0).at(0, 1.29f, 1.6f) +
           tube({1.f, 1.25f, 1.05f}, {0.98f, 1.95f, 0.9f}, 0.06f, gunBlack) +
           cylinder(0.62f, 0.14f, dark, 10).at(0, 1.97f, mount.z) +
           cylinder(0.16f, 0.36f, gunBlack).at(0, 2.15f, mount.z);
}

Mesh weaponStation(const Livery& livery) {
    const Mesh shield =
        box({0.42f, 0.52f, 0.05f}, livery.paint, 0.015f) + box({0.43f, 0.1f, 0.06f}, livery.accent).at(0, 0.15f, 0);
    const Mesh cheek =
        extrudeX({{-0.45f, -0.22f}, {0.3f, -0.22f}, {0.3f, 0.26f}, {-0.45f, 0.08f}}, 0.05f, livery.paint.shade(0.9f));
    // Built round the origin and then moved to mount, the turret's pivot, so it turns about the
    // gun's own base. The last box is outside the mirrored group and so sits on one side only.
    return (heavyMachineGun().at(0, 0.05f, -0.15f) +
            (shield.turned(-8, 22, 0).at(0.3f, 0.03f, 0.4f) + cheek.at(0.5f, 0, 0)).mirrored() +
            box({0.2f, 0.2f, 0.3f}, gunBlack, 0.02f).at(0.24f, 0.1f, 0.05f))
        .at(mount);
}

Model humvee(const Livery& livery) {
    Model model{.shading = {.reach = 0.5f, .onGround = true}};
    Part& hull = model.part("hull", {}, carBody(livery));
    hull.part("shade", {}, groundShade({2.5f, 4.7f}));
    // The tyre is 0.01 smaller than the height of its axle, which keeps it just above y = 0.
    const Mesh wheels = tyredWheel(wheelRadius - 0.01f, 0.36f, livery.paint.shade(0.8f)).at(0.97f, 0, 0).mirrored();
    // Number 1 is the front axle. Both wheels of an axle share one part with its pivot on their
    // centre line, so a turn about x rolls them together.
    for (const int number : {1, 2}) {
        const Vec3 axle{0, wheelRadius, number == 1 ? halfWheelbase : -halfWheelbase};
        hull.part("axle_" + std::to_string(number), axle, wheels.at(axle));
    }
    // The 0.05 repeats the gun's lift in weaponStation, so change both.
    hull.part("turret", mount, weaponStation(livery)).marker("machine_gun_muzzle", mount + Vec3{0, 0.05f, 1.38f});
    return model;
}

} // namespace

void bake(Oven& oven) {
    save(oven, "vehicles/humvee", humvee(enemyLivery));
    save(oven, "vehicles/humvee_friendly", humvee(friendlyLivery));
}

} // namespace art
