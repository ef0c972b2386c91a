#pragma once

#include <string>

#include "content/stages/stage_plan.h"
#include "platform/scene/scenes.h"

namespace redoubt {

class WaypointPath;

/// Turns the points of a stage's plan into objects of the battle scene, standing on the stage's place.
class StageSite {
public:
    StageSite(Scene& scene, const StagePlan& plan);

    Vec3 inWorld(Vec3 planPoint) const;
    /// A new root that is switched off.
    SceneObject& createHidden(std::string name, const Spot& spot) const;
    /// An empty object to stand at or spawn from.
    SceneObject& mark(const Spot& spot, float lift = 0) const;
    /// Every waypoint carries "reachedAtPoint".
    WaypointPath& path(const Route& route, float lift = 0) const;

private:
    Scene& scene_;
    std::string place_;
    /// It neither moves nor turns, so its children's local places are those in the world.
    SceneObject& markers_;
};

} // namespace redoubt
