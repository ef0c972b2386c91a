/*
 * Turns plan points into places in the world and makes objects there. A plan's height counts from
 * the ground, so each point passes through inWorld before it is used. Markers and paths share one
 * root, while hidden objects become roots of their own.
 */
#include "content/stages/stage_site.h"

#include "battle/control/game_scene_controller.h"
#include "content/places/places.h"
#include "platform/navigation/path_mover.h"

namespace redoubt {

StageSite::StageSite(Scene& scene, const StagePlan& plan)
    : scene_(scene),
      place_(GameSceneController::environmentOf(plan.mission, plan.number)),
      markers_(scene.create("Markers")) {}

Vec3 StageSite::inWorld(Vec3 planPoint) const {
    // Where the ground lies at 12, the plan point {5, 2, 8} becomes {5, 14, 8}.
    return planPoint + worldUp * groundHeight(place_, planPoint.x, planPoint.z);
}

SceneObject& StageSite::createHidden(std::string name, const Spot& spot) const {
    SceneObject& object = scene_.create(std::move(name), inWorld(spot.at), {0, spot.turn, 0});
    object.setActive(false);
    return object;
}

SceneObject& StageSite::mark(const Spot& spot, float lift) const {
    return markers_.addChild("Marker", inWorld(spot.at) + worldUp * lift, {0, spot.turn, 0});
}

WaypointPath& StageSite::path(const Route& route, float lift) const {
    std::vector<Vec3> points;
    for (const Vec3& point : route.points) points.push_back(inWorld(point) + worldUp * lift);
    auto& path = markers_.addChild("Path").add<WaypointPath>(points, "reachedAtPoint");
    path.loops = route.loops;
    return path;
}

} // namespace redoubt
