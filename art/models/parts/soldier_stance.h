#pragma once

#include <string>
#include <vector>

#include "models/parts/posing.h"
#include "models/parts/soldier_weapons.h"

namespace art {

/// How a soldier stands at one moment, by where his hands and feet are. Angles are in the model's space.
struct Stance {
    Vec3 hips{0, 0.965f, 0}, hipsAngles, chestAngles, headAngles;
    Vec3 leftAnkle{-0.14f, 0.09f, 0.04f}, leftFootAngles{0, -8, 0};
    Vec3 rightAnkle{0.14f, 0.09f, -0.04f}, rightFootAngles{0, 14, 0};
    /// The right hand, from the chest's pivot and along its axes.
    Vec3 grip, weaponAngles;
    /// The left hand, given like `grip`. It is there when `letGo` is 1, and on the weapon when it is 0.
    Vec3 freeHand{-0.27f, -0.2f, 0.06f};
    float letGo = 0;
    /// Turns and moves the finished pose as a whole, about its hips: for rolls and falls.
    Vec3 tumble, shift;

    /// Puts the right hand at an offset from the chest's pivot along the model's axes.
    void holdAt(Vec3 offset) { grip = Rotation::fromAngles(chestAngles).inverse() * offset; }
    void apply(Pose& pose, const HeldWeapon& weapon) const;
};

struct StanceKey {
    float time;
    Stance stance;
    Ease ease = Ease::smooth;
};

/// Adds a clip that goes through the stances, and lasts until the last of them.
Clip& animateStances(Model& body, const std::string& name, const HeldWeapon& weapon,
                     const std::vector<StanceKey>& keys);

} // namespace art
