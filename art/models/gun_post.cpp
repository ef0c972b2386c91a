// An armoured turret with twin guns and a rocket pod, on a concrete plinth in a ring of sandbags.

#include "kit/kit.h"
#include "models/parts/vehicle_fittings.h"

namespace art {
namespace {

using namespace palette;

// The guns, the block they come out of and both machine gun markers take their height from this,
// so they stay in line.
constexpr float gunHeight = 1.75f;

Mesh emplacement() {
    constexpr int bagsInARow = 14;
    Mesh bags;
    for (int row = 0; row < 4; ++row) {
        const Mesh bag = box({0.78f, 0.25f, 0.42f}, sandbag.shade(0.94f + row % 2 * 0.08f), 0.08f)
                             .at(0, 0.11f + row * 0.21f, 1.78f - row * 0.04f);
        // Each ring is turned a further 180 / 14 = 12.9 degrees, half of the 25.7 between two
        // bags, so a bag covers the joint below it. The rings also step inwards, from a radius of
        // 1.78 to 1.66.
        bags += bag.around(bagsInARow).turned(0, row * 180.f / bagsInARow, 0);
    }
    return bags.roughened(0.02f).mottled(0.04f) + cone(1.9f, 1.75f, 0.6f, concrete.shade(0.85f), 10).at(0, -0.28f, 0) +
           cone(1.15f, 0.95f, 1.1f, concrete, 8).at(0, 0.55f, 0) + cylinder(0.8f, 0.16f, gunBlack, 12).at(0, 1.16f, 0);
}

// Modelled at its height within the whole post, not around its own pivot, which bake() puts at y =
// 1.2.
Mesh turret(const Livery& livery) {
    const Colour dark = livery.paint.shade(0.72f);
    const Mesh housing =
        extrudeX({{-0.85f, 1.22f}, {0.7f, 1.22f}, {0.92f, 1.6f}, {0.5f, 2.25f}, {-0.6f, 2.25f}, {-0.9f, 1.85f}}, 1.3f,
                 livery.paint, 0.07f);
    const Mesh wing =
        (box({0.5f, 0.85f, 0.07f}, livery.paint, 0.02f) + box({0.51f, 0.2f, 0.085f}, livery.accent).at(0, 0.2f, 0))
            .turned(-10, 28, 0)
            .at(0.85f, 1.68f, 0.5f);
    const Mesh gun = heavyMachineGun().flipped().scaled(1.15f).at(0.25f, gunHeight, 0.35f);
    // Holds just what comes in pairs, since it is mirrored below: the gun at x = 0.25 gives the
    // other at -0.25. The rocket pod and the lamp stay single.
    const Mesh side = wing + gun + insignia(0.34f, livery).at(0.655f, 1.85f, -0.25f) +
                      box({0.25f, 0.32f, 0.7f}, olive, 0.02f).at(0.76f, 1.4f, -0.3f);
    return housing + side.mirrored() + box({0.85f, 0.42f, 0.3f}, dark, 0.05f).at(0, gunHeight, 0.78f) +
           box({0.14f, 0.25f, 0.4f}, gunBlack).at(-0.3f, 2.33f, -0.1f) +
           rocketPod(0.28f, 1.15f, livery).at(-0.3f, 2.66f, 0) +
           box({0.3f, 0.26f, 0.36f}, dark, 0.03f).at(0.34f, 2.37f, 0.2f) +
           cylinder(0.09f, 0.03f, livery.accent).glowing().alongZ().at(0.34f, 2.38f, 0.39f) +
           whipAerial({0.45f, 2.28f, -0.5f}, 1.5f);
}

} // namespace

void bake(Oven& oven) {
    Model post{.shading = {.reach = 0.45f}};
    post.part("emplacement", {}, emplacement());
    Part& top = post.part("turret", {0, 1.2f, 0}, turret(enemyLivery));
    // The markers belong to the turret and so turn with it. Their x and y repeat those of the guns
    // and the pod in turret().
    top.marker("machine_gun_muzzle", {0.25f, gunHeight, 2.1f});
    top.marker("muzzle", {-0.3f, 2.66f, 0.8f});
    top.marker("second_gun_muzzle", {-0.25f, gunHeight, 2.1f});
    save(oven, "vehicles/gun_post", post);
}

} // namespace art
