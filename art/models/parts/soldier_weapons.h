#pragma once

#include "kit/mesh.h"

namespace art {

/// A weapon as a soldier holds it. Its origin is the middle of his right hand, and it points along +z.
struct HeldWeapon {
    enum class Hold { shouldered, overShoulder, oneHanded };

    Mesh mesh;
    Vec3 muzzle;
    /// Where the left hand holds it, and where it goes to reload.
    Vec3 foreGrip, magazine;
    Hold hold = Hold::shouldered;
};

HeldWeapon heldRifle(Colour furniture);
HeldWeapon heldSubmachineGun();
HeldWeapon heldMachineGun();
HeldWeapon heldLauncher();
HeldWeapon heldGrenade();

/// Stands along y, with its middle at the origin.
Mesh stickGrenade();
/// Points along y, with its tail at the origin.
Mesh soldierRocket();

} // namespace art
