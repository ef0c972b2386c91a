/*
 * Follows a stage through its waves and locations by killing enemies and counting who is left.
 * Kill counts release the next wave, the last wave clears a location, and the last location
 * completes the game. The tests also cover kills made too early, a wave list cut short and an
 * objective that holds a location open.
 */
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/stage/level_organiser.h"
#include "battle/stage/special_task_object.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Waves = BattleTest;

// The units are written once and reused through a YAML anchor. The first wave brings all three,
// the later ones the first 2 and the first 1, six in all. Riflemen do no damage, so the player
// outlives any wait.
const std::string threeWaves = R"(
tuning: {rifleman: {damage: 0}}
locations:
  - soldiers:
      - units: &three [{kind: rifleman, at: [20, -5]}, {kind: rifleman, at: [24, -5]}, {kind: rifleman, at: [28, -5]}]
      - {after: 1, count: 2, units: *three}
      - {after: 2, count: 1, units: *three})";

TEST_F(Waves, EachBeginsOnceAtItsKillCount) {
    openStage(threeWaves);
    beginBattle();
    EXPECT_THAT(livingEnemies(), SizeIs(3));
    kill(1);
    // 3 - 1 + 2 = 4: the first kill releases the second wave.
    EXPECT_THAT(livingEnemies(), SizeIs(4));
    kill();
    // Killing all four takes the count from 1 to 5, well past the threshold of 2, yet the last
    // wave comes once, with its single soldier.
    EXPECT_THAT(livingEnemies(), SizeIs(1));
    EXPECT_FALSE(battle().isGameCompleted);
    kill();
    EXPECT_TRUE(battle().isGameCompleted);
}

TEST_F(Waves, KillsBeforeTheStartDoNotStrandTheStage) {
    openStage(threeWaves);
    kill();
    EXPECT_THAT(livingEnemies(), IsEmpty());
    beginBattle();
    runFor(0.5f);
    // The three early kills already passed both thresholds, so the second and third waves come
    // together at the start: 2 + 1 = 3.
    EXPECT_THAT(livingEnemies(), SizeIs(3));
}

TEST_F(Waves, AShortListIsLoggedAndNotReadPast) {
    openStage(threeWaves);
    beginBattle();
    // Only the first wave's entry is left, so the kill below asks for one that does not exist.
    // That must end in a logged error, with the two survivors untouched.
    battle().currentLevelMeta->currentLocationMeta->soldierEnemiesMeta.perWaveMeta.resize(1);
    kill(1);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("wave 1")));
    EXPECT_THAT(livingEnemies(), SizeIs(2));
}

TEST_F(Waves, ALocationIsLeftOnceAndTheNextBringsItsOwnTargets) {
    openStage(R"(
rig: mounted_gun
locations:
  - soldiers: [{units: [{kind: rifleman, at: [20, -5]}]}]
    cutScene: [[-40, -50], [-40, -30]]
  - vehicles:
      units: [{kind: tank, at: [30, -5], delayTime: 99}, {kind: humvee, at: [45, -5], delayTime: 99}]
      waves: [{count: 1}, {after: 1, count: 1}]
    helicopters: [{units: [{kind: helicopter, at: [0, 40, 0], delayTime: 99}]}]
    objectives: [{kind: fuel_tank, at: [0, -5], health: 150}]
  - gunPosts: [{at: [10, -5], damage: 0.001}])");
    beginBattle();
    step(3);
    EXPECT_TRUE(battle().canAlert) << "a launcher starts inside an alert zone";
    EXPECT_FALSE(findFirst<SpecialTaskObject>());
    kill();
    // An extra count arrives after the location is already cleared. It must not move the stage on
    // a second time, so the location is 2 below and not 3.
    battle().IncrementEnemiesCountWithTypeNew(killKind::huntedAnimal, 0);
    runFor(4);
    EXPECT_EQ(battle().missionLocationProgress.currentLocation, 2);
    EXPECT_TRUE(findByName("Cut-scene camera"));
    EXPECT_FALSE(canPress("Fire1"));
    // Pausing must work during the cut scene: the first Escape stops time, the second starts it
    // again.
    for (const float scale : {0.f, 1.f}) {
        pressKey(Key::Escape);
        runFor(0.5f);
        EXPECT_EQ(timeScale(), scale);
    }
    runFor(5);
    EXPECT_FALSE(findByName("Cut-scene camera"));
    EXPECT_TRUE(canPress("Fire1"));

    // The tank and the helicopter; the humvee follows at the first vehicle kill, which is why
    // kill() is called twice.
    EXPECT_THAT(livingEnemies(), SizeIs(2));
    kill();
    kill();
    runFor(4);
    EXPECT_EQ(battle().missionLocationProgress.currentLocation, 2) << "the objective still stands";
    // 150 health is gone at the second hit of 100. The third lands on a finished objective and
    // must not be counted again.
    for (int hit = 0; hit < 3; ++hit) findFirst<SpecialTaskObject>()->ApplyDamage(100);
    EXPECT_EQ(battle().missionLocationProgress.getCurrentLocation().specialObjectiveTask, 1);
    runFor(4);
    kill();
    EXPECT_TRUE(battle().isGameCompleted);
}

} // namespace
} // namespace redoubt
