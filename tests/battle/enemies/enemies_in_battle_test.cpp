/*
 * Plays enemies in a whole battle, opened from a stage description written as text. One test runs
 * a single enemy of each kind from the alert to the cleared location. The others line up harmless
 * gunners and hit them, by direct calls or with flying bullets, to check how head hits are raised
 * and counted. The order is the same throughout: open the stage, begin the battle, then fetch the
 * living enemies.
 */
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/stage/kill_kind.h"
#include "content/projectiles/projectiles.h"
#include "platform/scene/template.h"
#include "support/battle_test.h"

namespace redoubt {
namespace {

class EnemiesInBattleTest : public BattleTest {
protected:
    /// Gunners of 180 health who stand side by side, facing the walker, and never fire.
    void faceGunners(int count) {
        std::string units;
        // Gunners stand 4 m apart from x = -46, so three of them are at -46, -42 and -38.
        for (int i = 0; i < count; ++i)
            units += format("{}{{kind: gunner, does: stand, at: [{}, -45], turn: 180}}", i ? ", " : "", -46 + 4 * i);
        openStage(format("tuning: {{gunner: {{damage: 0}}}}\nlocations: [{{soldiers: [{{units: [{}]}}]}}]", units));
        beginBattle();
    }

    // Throws when there is no head zone, so a changed model fails with a clear message and not
    // through a null reference.
    static PartDetector& headOf(const CommonEnemyBehaviour& enemy) {
        for (const Ref<PartDetector>& zone : enemy.object().getAllInChildren<PartDetector>())
            if (zone->partName == "Head") return *zone;
        throw std::logic_error("a soldier without a head");
    }
};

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
        // Each pair becomes the one location of its own stage, so the battle is complete as soon
        // as that location is cleared.
        openStage(format("locations:\n  - {}: {}\n", group, units));
        beginBattle();
        battle().AlertEnemies();
        EXPECT_TRUE(runUntil([] { return battle().PlayerHealth < GameSceneController::fullHealth; }, 25));
        EXPECT_FALSE(battle().isGameCompleted);
        kill();
        EXPECT_TRUE(battle().isGameCompleted);
    }
}

TEST_F(EnemiesInBattleTest, AHeadHitDoesAtLeastWhatABodyHitWouldAndIsAHeadShot) {
    faceGunners(3);
    const auto gunners = livingEnemies();
    // A head hit takes at least 110: this one of 5 leaves 180 - 110 = 70. The 280 below is above
    // that minimum and kills.
    headOf(*gunners[0]).ApplyDamage(5);
    EXPECT_EQ(gunners[0]->health, 70);
    gunners[1]->ApplyDamage(280, "body", 0.3f, true);
    headOf(*gunners[2]).ApplyDamage(280);
    EXPECT_TRUE(gunners[1]->isDead && gunners[2]->isDead);
    // Deaths are counted with a delay, so wait for both before reading the head shots. The first
    // gunner was hit in the head too, but he lives and adds nothing.
    EXPECT_TRUE(runUntil(
        [] { return battle().missionLocationProgress.getCurrentLocation().listOfTask[killKind::soldier] == 2; }));
    EXPECT_EQ(battle().totalHeadShots, 1);
}

TEST_F(EnemiesInBattleTest, ABulletThatFliesIntoTheHeadIsAHeadShot) {
    faceGunners(2);
    const auto gunners = livingEnemies();
    // The slug gun's slug, and the pulser's bolt, which does less than a head hit.
    const Template bullets[] = {projectiles::slug(), projectiles::pulse()};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(bullets[i].name);
        const Vec3 head = headOf(*gunners[i]).object().position();
        // The bullet starts 3 m in front of the face and flies straight at it, so the hit comes
        // from the collision and not from a call.
        instantiate(bullets[i], head + Vec3(0, 0, -3), lookRotation(worldForward));
        runFor(0.3f);
        EXPECT_TRUE(gunners[i]->isheadShot);
        EXPECT_EQ(gunners[i]->health, 70);
    }
}

} // namespace
} // namespace redoubt
