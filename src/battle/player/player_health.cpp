/*
 * Tallies the hits on a body and hands each on to the battle, if there is one.
 */
#include "battle/player/player_health.h"

#include "battle/control/game_scene_controller.h"
#include "foundation/game_controller.h"

namespace redoubt {

void PlayerHealth::DamagePlayer(float damagValue, bool via_tank) {
    constexpr float tankHitOnFoot = 3;
    if (player_die) return;
    // On foot, a hit from a tank costs 3 whatever value came with it, in the tally and in the
    // battle alike.
    if (via_tank && selectedType == PlayerType::character) damagValue = tankHitOnFoot;
    health -= damagValue;
    DamagePlayer1(damagValue);
}

void PlayerHealth::DamagePlayer1(float decreasingAmount) {
    if (const auto battle = hub().gameSceneController) battle->SetPlayersHealth(decreasingAmount);
}

void PlayerHealth::onAlive() {
    player_die = false;
    health = 100;
}

} // namespace redoubt
