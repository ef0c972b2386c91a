/*
 * Spends an air strike, switches on the ammunition bridge's poison and, after a delay, starts a
 * routine that counts the objects tagged Enemy and writes log lines. The time of the last strike
 * gates the whole chain.
 */
#include "battle/stage/air_strike.h"

#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "weapons/inventory/ammo_bridge.h"

namespace redoubt {
namespace {

constexpr float secondsBetweenStrikes = 2;

} // namespace

void AirStrikeController::onFirstFrame() {
    // Set back by the full wait, so the first strike is not refused.
    airstrikeTime = now() - secondsBetweenStrikes;
}

void AirStrikeController::ShowAirstrike() {
    if (now() - airstrikeTime < secondsBetweenStrikes) return logOldLine("AirStrike ::  returned already effected");
    // Comes after the gate, so a refused call costs nothing.
    hub().storeManager->GiveAirStrike(-1);
    airstrikeTime = now();
    if (const auto bridge = findFirst<WeaponAmmoManagerCS>()) bridge->enablePoison();
    callAfter(0.5f, "EffectEnemies", &AirStrikeController::EffectEnemies);
}

void AirStrikeController::EffectEnemies() {
    start(killEnemies());
}

Routine AirStrikeController::killEnemies() {
    // With the half second before it, the count is taken about 1.5 seconds after the strike.
    co_await seconds(1);
    const std::size_t count = findAllByTag("Enemy").size();
    logOldLine("enemyLists .count {}", count);
    for (std::size_t i = 0; i < count; ++i) {
        logOldLine("enemyLists .name {}", count);
        co_await seconds(0.05f);
    }
}

} // namespace redoubt
