#pragma once

#include <string>

#include "battle/enemies/common_enemy_behaviour.h"
#include "platform/render/model.h"

// What the templates of this folder share.
namespace redoubt {

inline constexpr const char* tankModel = "vehicles/tank";
inline constexpr const char* humveeModel = "vehicles/humvee";
inline constexpr const char* helicopterModel = "vehicles/helicopter";

/// `type` is the weapon type, 1 to 5.
void buildSoldier(SceneObject& root, int type);
const char* soldierModel(int type);
void buildTank(SceneObject& root);
/// Makes the tank model on `root` lie on the ground, roll its wheels and raise dust.
void addTankRunningGear(SceneObject& root);
void buildHumvee(SceneObject& root);
void buildHelicopter(SceneObject& root);

/// Marks the root as an enemy's and gives it its model.
Model& addEnemyModel(SceneObject& root, std::string_view model);
void addHealthBar(CommonEnemyBehaviour& enemy, float height);
/// The object's colliders then hurt the enemy, and take the impacts of `surface`.
void makeHitZone(SceneObject& zone, CommonEnemyBehaviour& enemy, std::string partName, std::string surface);
/// A visual effect on `parent`, switched off.
SceneObject& addDormantEffect(SceneObject& parent, std::string_view name, Vec3 position = {});

} // namespace redoubt
