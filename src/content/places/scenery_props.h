#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace redoubt {

class SceneObject;

/// Whether `name`, such as "sandbag_wall", is a scenery prop. docs/places.md lists them.
bool isSceneryProp(std::string_view name);
/// A child that never moves, with the prop's model and colliders. Props stand on their origin and face +z.
SceneObject& addSceneryProp(SceneObject& parent, std::string_view name, Vec3 position = {}, float yaw = 0);

/// The name of the unseen model that holds a model's colliders, in one part for each kind of surface.
std::string solidsOf(std::string_view model);
/// Begins working out those colliders on other threads, so that adding them later waits less.
void prepareSolids(std::string_view model);
/// Adds those colliders below the object, each tagged so that a bullet's impact suits it.
void addSolids(SceneObject& object, std::string_view model);

} // namespace redoubt
