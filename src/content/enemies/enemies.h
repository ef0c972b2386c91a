#pragma once

namespace redoubt {

/// Registers the templates that waves load: soldiers "EnemyModels/1/1" to "EnemyModels/1/5", the tank
/// "EnemyModels/2/1", the humvee "EnemyModels/3/1" and the helicopter "EnemyModels/4/Helicopter1".
void installEnemies();

} // namespace redoubt
