/*
 * Builds the meshes of things in flight, a missile in two colourings, a bomb, a jet and a
 * cartridge case, and saves each under projectiles/. Missile, bomb and case are shaped upright
 * about y and laid along z as the last step, so fins have to be added before that. The jet is
 * built along z from the start and carries the finished bomb under its wings.
 */
#include "kit/kit.h"

// What flies from launchers and aircraft. All point along z.
namespace art {
using namespace palette;

namespace {

// root should lie inside the body so that no gap shows: the missile passes 0.04 for a body of
// radius 0.06.
Mesh fins(float root, float span, float back, float chord, Colour colour) {
    const Mesh fin =
        extrudeZ({{root, back}, {span, back - chord * 0.1f}, {span, back + chord * 0.4f}, {root, back + chord}},
                 span * 0.08f, colour);
    return fin.turned(0, 45, 0).around(4);
}

Mesh missile(Colour body, Colour head) {
    // Body and head share the point {0.06, 0.22}, so the colour changes without a gap. The flame
    // spans -0.85 to -0.45, where the body ends.
    return (lathe({{0.04, -0.45}, {0.06, -0.38}, {0.06, 0.22}}, body) +
            lathe({{0.06, 0.22}, {0.07, 0.28}, {0.055, 0.42}, {0.01, 0.55}}, head) +
            fins(0.04, 0.17, -0.42, 0.22, gunmetal) + cone(0.005, 0.05, 0.4, lampLight).at(0, -0.65, 0).glowing())
        .alongZ();
}

Mesh bomb() {
    return (lathe({{0.06, -0.9}, {0.2, -0.3}, {0.22, 0.3}, {0.14, 0.7}, {0.03, 0.9}}, oliveDark, 10) +
            cylinder(0.225, 0.08, yellow, 10).at(0, 0.25, 0) + fins(0.05, 0.36, -0.9, 0.45, olive))
        .alongZ();
}

Mesh jet() {
    const Colour skin = rgb(0x7f8b96);
    Mesh plane = loft({ovalZ({0, 0, -6}, {1.5, 0.9}), ovalZ({0, 0, -2}, {2.1, 1.3}), ovalZ({0, 0.1, 2}, {1.4, 1.3}),
                       ovalZ({0, 0, 5}, {0.8, 0.8}), ovalZ({0, -0.15, 7.2}, {0.06, 0.06})},
                      skin);
    plane += ellipsoid({0.8, 0.9, 2.6}, glassDark).at(0, 0.6, 3.2);
    Mesh side = extrudeY({{0.6, 2}, {4.9, -2.2}, {4.9, -3.3}, {0.6, -3}}, 0.16, skin.shade(0.9f), 0.04);
    side += extrudeY({{0.5, -4}, {2.8, -5.8}, {2.8, -6.6}, {0.5, -6}}, 0.12, skin.shade(0.9f), 0.03);
    // Tilted before it is moved, so the tail fin leans outwards about its foot; mirroring makes
    // the pair.
    side +=
        extrudeX({{-3.4, 0}, {-5.4, 2.2}, {-6.3, 2.2}, {-5.9, 0}}, 0.12, slate, 0.03).turned(0, 0, -18).at(0.6, 0.3, 0);
    side += box({0.6, 0.7, 2.6}, slate, 0.1).at(0.95, -0.25, 0.6) + bomb().at(2.6, -0.35, -1.4);
    side += cylinder(0.38, 0.8, gunBlack).alongZ().at(0.4, 0, -6.2);
    // The flame's front end, -7.6 + 1 = -6.6, meets the back of the nozzle, -6.2 - 0.4.
    side += cone(0.04, 0.3, 2, fire).alongZ().at(0.4, 0, -7.6).glowing();
    return plane + side.mirrored();
}

} // namespace

void bake(Oven& oven) {
    save(oven, "projectiles/missile", missile(white, olive));
    save(oven, "projectiles/enemy_rocket", missile(gunmetal, enemyAccent));
    save(oven, "projectiles/bomb", bomb());
    save(oven, "projectiles/jet", jet());
    save(oven, "projectiles/case",
         lathe({{0.011, -0.045}, {0.01, 0.025}, {0.007, 0.035}, {0.007, 0.045}}, brass, 6).alongZ());
}

} // namespace art
