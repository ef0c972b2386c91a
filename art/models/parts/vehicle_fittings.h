#pragma once

#include "kit/mesh.h"

namespace art {

/// How one side paints its vehicles.
struct Livery {
    Colour paint, accent;
};

constexpr Livery enemyLivery{mix(palette::fieldGrey, palette::slate, 0.4f), palette::enemyAccent};
constexpr Livery friendlyLivery{mix(palette::olive, palette::khaki, 0.3f), palette::teal};

/// A diamond on a pale one, lying in a side that faces +x.
Mesh insignia(float size, const Livery& livery);
/// About the x axis, with its hub toward +x.
Mesh tyredWheel(float radius, float width, Colour hub);
/// Points along +z from its breech, 1.5 m to its muzzle.
Mesh heavyMachineGun();
/// Points along +z.
Mesh rocketPod(float radius, float length, const Livery& livery);
/// The gloom on the ground under a vehicle, where the sky does not reach. It fades out at its edge.
Mesh groundShade(Vec2 size);
Mesh jerrycan(Colour colour);
Mesh whipAerial(Vec3 foot, float height);
/// Slats in a frame, lying flat.
Mesh grille(Vec2 size, int slats, Colour colour);

} // namespace art
