/*
 * Makes small vehicle fittings out of simple solids, coloured from the palette, a livery or an
 * argument. The wheel and the rocket pod are built standing along y and laid over at the end, and
 * repeated details are modelled once and copied. The functions share no state.
 */
#include "models/parts/vehicle_fittings.h"

#include <algorithm>

#include "kit/kit.h"

namespace art {

using namespace palette;

Mesh insignia(float size, const Livery& livery) {
    return (box({0.02f, size, size}, plaster) + box({0.04f, size * 0.72f, size * 0.72f}, livery.accent))
        .turned(45, 0, 0);
}

Mesh tyredWheel(float radius, float width, Colour hub) {
    const Mesh tread =
        box({0.05f, width * 0.8f, radius * 0.26f}, rubber.shade(0.85f)).at(radius * 0.97f, 0, 0).around(12);
    // The bolts are on one face only, 0.02 proud of the hub.
    const Mesh bolts = box({0.045f, 0.03f, 0.045f}, black).at(radius * 0.33f, width / 2 + 0.02f, 0).around(5);
    return (cylinder(radius, width, rubber, 12, 0.05f) + tread + cylinder(radius * 0.55f, width + 0.03f, hub, 10) +
            bolts + cylinder(radius * 0.17f, width + 0.12f, gunmetal, 6))
        .alongX();
}

Mesh heavyMachineGun() {
    return box({0.15f, 0.19f, 0.62f}, gunmetal, 0.02f).at(0, 0, 0.22f) +
           tube({0, 0, 0.5f}, {0, 0, 0.92f}, 0.058f, gunBlack) + tube({0, 0, 0.9f}, {0, 0, 1.4f}, 0.03f, gunBlack) +
           tube({0, 0, 1.36f}, {0, 0, 1.5f}, 0.052f, gunmetal) +
           box({0.03f, 0.17f, 0.04f}, rubber).at(0.07f, 0, -0.16f).mirrored() +
           box({0.22f, 0.22f, 0.3f}, oliveDark, 0.015f).at(-0.2f, -0.04f, 0.3f);
}

Mesh rocketPod(float radius, float length, const Livery& livery) {
    const Mesh tips = cone(radius * 0.27f, radius * 0.05f, radius * 0.6f, livery.accent, 5)
                          .at(radius * 0.56f, length / 2 + radius * 0.25f, 0);
    return (cylinder(radius, length, livery.paint.shade(0.75f), 8, radius * 0.15f) +
            cylinder(radius * 1.04f, length * 0.12f, gunBlack).at(0, length * 0.25f, 0) + tips.around(5))
        .alongZ();
}

Mesh groundShade(Vec2 size) {
    constexpr float fringe = 0.45f, clearance = 0.06f;
    // The fringe is centred on the edge of `size`, 0.225 inwards and 0.225 outwards, so both sides
    // of `size` must be more than 0.45.
    const Points inner = chamferedY({0, clearance, 0}, size - Vec2{fringe, fringe}, 0.2f);
    const Points outer = chamferedY({0, clearance, 0}, size + Vec2{fringe, fringe}, 0.5f);
    Mesh shade = polygon(inner, black);
    // Joins the outlines corner by corner, so both need the same number of points in the same
    // order.
    for (size_t i = 0, next = 1; i < inner.size(); ++i, next = (i + 1) % inner.size())
        shade += polygon({inner[i], outer[i], outer[next], inner[next]}, black);
    if (shade.faces.front().normal().y < 0) shade = shade.insideOut();
    // The alpha is zeroed after `translucent`, which would otherwise set it again. Outer corners
    // are found by exact equality, which works because their positions were copied unchanged.
    return shade.glowing().translucent(0.45f).withCorners([&](Corner& corner) {
        if (std::ranges::find(outer, corner.position) != outer.end()) corner.colour.a = 0;
    });
}

Mesh jerrycan(Colour colour) {
    return box({0.34f, 0.44f, 0.16f}, colour, 0.03f) +
           box({0.16f, 0.05f, 0.05f}, colour.shade(0.7f)).at(0.04f, 0.24f, 0);
}

Mesh whipAerial(Vec3 foot, float height) {
    return cylinder(0.05f, 0.16f, gunBlack, 5).at(foot) +
           taperedTube(foot, foot + Vec3{0, height, -height * 0.14f}, 0.02f, 0.01f, black, 4);
}

Mesh grille(Vec2 size, int slats, Colour colour) {
    // For a depth of 1 and 4 slats this is 0.25, and the slats sit at -0.375, -0.125, 0.125 and
    // 0.375, with gaps as wide as themselves. `slats` must be at least 1.
    const float step = size.y / slats;
    return box({size.x, 0.03f, size.y}, black) +
           box({size.x, 0.06f, step * 0.5f}, colour).at(0, 0.01f, (step - size.y) / 2).repeated(slats, {0, 0, step});
}

} // namespace art
