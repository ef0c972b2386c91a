/*
 * Wears down an objective's health and reports its destruction to the battle as a kill of the
 * objective kind.
 */
#include "battle/stage/special_task_object.h"

#include <algorithm>

#include "battle/control/game_scene_controller.h"
#include "foundation/game_controller.h"

namespace redoubt {

void SpecialTaskObject::ApplyDamage(float damage) {
    // Hits after destruction stop here, so the objective counts only once.
    if (health <= 0) return;
    // Stopping at exactly 0 is what lets the next test use equality: 10 health less 25 damage
    // gives 0, not -15.
    health = std::max(health - damage, 0.0f);
    if (health == 0) hub().gameSceneController->IncrementEnemiesCountWithTypeNew(killKind::objective, 0);
}

} // namespace redoubt
