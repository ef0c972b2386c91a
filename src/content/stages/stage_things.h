#pragma once

#include <string_view>

// The things that a stage file names by kind. Each is built on an object that is still switched off.
namespace redoubt {

class SceneObject;
struct ThingPlan;

bool isProp(std::string_view kind);
bool isPickup(std::string_view kind);
bool isObjective(std::string_view kind);

void buildProp(SceneObject& object, const ThingPlan& plan);
void buildPickup(SceneObject& object, const ThingPlan& plan);
void buildObjective(SceneObject& object, const ThingPlan& plan);

} // namespace redoubt
