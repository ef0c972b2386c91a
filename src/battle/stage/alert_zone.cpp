/*
 * Alerts the enemies when the player enters while canAlert is clear; destroying the zone sets that
 * flag, which holds back further alerts.
 */
#include "battle/stage/alert_zone.h"

#include "battle/control/game_scene_controller.h"
#include "foundation/game_controller.h"
#include "platform/physics/collider.h"

namespace redoubt {

void AlertScript::onTriggerEnter(Collider& other) {
    const auto& battle = hub().gameSceneController;
    if (other.object().hasTag("Player") && !battle->canAlert) battle->AlertEnemies();
}

void AlertScript::onDestroy() {
    if (const auto& battle = hub().gameSceneController) battle->canAlert = true;
}

} // namespace redoubt
