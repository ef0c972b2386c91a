#pragma once

#include <array>

#include "platform/scene/scenes.h"

namespace redoubt {

class AllGameControllers;
struct Hud;

namespace rigId {
constexpr int body = 0;
constexpr int mountedGun = 1;
constexpr int doorGun = 2;
constexpr int tank = 3;
constexpr int walker = 4;
constexpr int count = 5;
} // namespace rigId

/// How high above the ground each rig's origin belongs, at its start and at the body's cover positions.
/// Enemy launchers aim at that origin.
constexpr std::array<float, rigId::count> rigHeights = {1.7f, 1.3f, 0, 0, 0};

struct Rigs {
    Ref<AllGameControllers> registry;
    /// By rig id. The body carries a `PlayerMovementController`; the door gun and the tank carry a `PathMover`, and
    /// take their path through `PlayerMovementAnimationController`. The door gun looks out to the right.
    std::array<Ref<SceneObject>, rigId::count> objects;
};

/// Builds the registry and the five rigs, of which only the walker is switched on. Call it before any enemy is built.
Rigs buildRigs(Scene& scene, Hud& hud);

} // namespace redoubt
