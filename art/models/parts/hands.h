#pragma once

#include "kit/mesh.h"

namespace art {

enum class Side { left, right };

/// How one of the player's hands closes round a handle. In centimetres.
struct Grasp {
    Vec3 centre;
    /// Turns the handle from upright, with the thumb at its top and the wrist behind it.
    Rotation rotation;
    /// Half the handle's width and depth.
    Vec2 handle{1.5f, 2.3f};
    /// The way the forearm runs from the wrist, for a right arm.
    Vec3 toElbow{0.38f, -0.42f, -0.8f};
    bool onTrigger = false;
};

/// The firing hand on a `pistolGrip`.
Grasp triggerGrasp();
/// The other hand wrapped round the firing one.
Grasp cuppedGrasp();
/// A left hand, palm up, under a fore-end.
Grasp foreEndGrasp(Vec3 centre, float radius);
/// A fist round a handle that is turned by `angles` from upright.
Grasp fistGrasp(Vec3 centre, Vec3 angles, float radius);

/// A gloved hand, and a sleeve long enough to leave the picture.
Mesh arm(Side side, const Grasp& grasp);

} // namespace art
