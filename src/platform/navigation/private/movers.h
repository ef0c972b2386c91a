#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/find.h"
#include "platform/scene/system.h"

// What agents and path movers share.

namespace redoubt {

/// Advances every active mover of one kind, at its place in the frame.
template <class Mover, Phase phase>
class MoverSystem final : public System {
public:
    MoverSystem() : System(phase) {}

    void update() override {
        if (frameTime() == 0) return;
        for (Mover* mover : findAllThisFrame<Mover>())
            if (mover->isActive()) mover->guarded([&] { mover->advance(); });
    }
};

/// Puts a point on the ground near the height at which the mover was, or failing that near its own. Looking from
/// only a little above keeps a walker off roofs and awnings.
inline Vec3 onGround(Vec3 point, float lastHeight, LayerMask groundLayers) {
    constexpr float rise = 0.6f, drop = 4;
    if (!groundLayers) return point;
    for (const float top : {lastHeight + rise, point.y + drop / 2})
        if (const auto hit = raycast({{point.x, top, point.z}, -worldUp}, drop, groundLayers)) return hit->point;
    return point;
}

/// Turns toward a direction by at most `degrees`.
inline void turnToward(SceneObject& object, Vec3 direction, float degrees) {
    if (unit(direction) == Vec3()) return;
    const Quat from = object.rotation(), to = lookRotation(direction);
    const float gap = glm::degrees(2 * std::acos(clamp01(std::abs(glm::dot(from, to)))));
    object.setRotation(gap <= degrees ? to : slerp(from, to, degrees / gap));
}

} // namespace redoubt
