#pragma once

#include <string_view>

namespace redoubt {

/// Registers the templates that waves load: soldiers "EnemyModels/1/1" to "EnemyModels/1/5", the tank
/// "EnemyModels/2/1", the humvee "EnemyModels/3/1" and the helicopter "EnemyModels/4/Helicopter1".
void installEnemies();
/// Starts reading the model of the enemy that a wave's record names ("1_3_2" and the like) in the background, so
/// that the wave need not wait for it.
void prefetchEnemy(std::string_view modelId);

} // namespace redoubt
