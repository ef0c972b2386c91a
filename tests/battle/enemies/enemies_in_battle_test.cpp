#include "support/battle_test.h"

namespace redoubt {
namespace {

using EnemiesInBattleTest = BattleTest;

TEST_F(EnemiesInBattleTest, EveryKindHurtsTheWalkerAndMustDieForTheLocationToClear) {
    const std::pair<const char*, const char*> cases[] = {
        {"soldiers", "[{units: [{kind: rifleman, at: [-38, -48]}]}]"},
        {"soldiers", "[{units: [{kind: heavy, at: [-38, -48]}]}]"},
        {"soldiers", "[{units: [{kind: grenadier, at: [-38, -48]}]}]"},
        {"vehicles", "{units: [{kind: tank, at: [-37, -25], turn: 180, path: [[-37, -35]]}]}"},
        {"vehicles", "{units: [{kind: humvee, at: [-37, -25], turn: 180, path: [[-37, -35]]}]}"},
        {"helicopters", "[{units: [{kind: helicopter, at: [-40, 22, 10], path: [[-40, 16, -30]]}]}]"},
        {"gunPosts", "[{at: [-37, -40]}]"},
    };
    for (const auto& [group, units] : cases) {
        SCOPED_TRACE(units);
        openStage(format("locations:\n  - {}: {}\n", group, units));
        beginBattle();
        battle().AlertEnemies();
        EXPECT_TRUE(runUntil([] { return battle().PlayerHealth < GameSceneController::fullHealth; }, 25));
        EXPECT_FALSE(battle().isGameCompleted);
        kill();
        EXPECT_TRUE(battle().isGameCompleted);
    }
}

} // namespace
} // namespace redoubt
