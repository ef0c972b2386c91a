#include "battle/player/rig_registry.h"
#include "content/layers.h"
#include "content/places/places.h"
#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "support/battle_test.h"

namespace redoubt {
namespace {

class DesertTown : public BattleTest {
protected:
    static Vec3 overGround(Vec3 point, float height) {
        return point + worldUp * (groundHeight(desertTown, point.x, point.z) + height);
    }

    /// Paths are straight lines, so a moved house or stall would have enemies walk through it.
    static void expectClearWay(const UnitPlan& unit) {
        constexpr float chest = 1.25f;
        const LayerMask scenery = maskOf(layers::scenery);
        Vec3 from = unit.spot.at;
        for (const Vec3& to : unit.route.points) {
            if (const auto hit = linecast(overGround(from, chest), overGround(to, chest), scenery))
                ADD_FAILURE() << format("The way from [{}, {}] to [{}, {}] is blocked at [{:.1f}, {:.1f}]", from.x,
                                        from.z, to.x, to.z, hit->point.x, hit->point.z);
            from = to;
        }
        EXPECT_TRUE(raycast({overGround(from, 0.3f), -worldUp}, 0.6f, scenery))
            << format("There is nothing to stand on at [{}, {}]", from.x, from.z);
    }

    void hold(std::initializer_list<Key> keys, float duration) {
        for (const Key key : keys) input().send(KeyEvent{key, true});
        runFor(duration);
        for (const Key key : keys) input().send(KeyEvent{key, false});
        step();
    }
};

TEST_F(DesertTown, NoEnemyOfItsStagesPassesThroughAWall) {
    constexpr int lastStageInTown = 4;
    for (const StagePlan& stage : stagePlans()) {
        if (stage.mission != 1 || stage.number > lastStageInTown) continue;
        SCOPED_TRACE(format("stage {}", stage.number));
        openStage(stage.mission, stage.number);
        for (const LocationPlan& location : stage.locations) {
            for (const WavePlan& wave : location.soldiers) std::ranges::for_each(wave.units, expectClearWay);
            std::ranges::for_each(location.vehicles, expectClearWay);
        }
    }
}

TEST_F(DesertTown, TheMarketsLadderLeadsOverTheParapetToTheRoof) {
    openStage(1, 2);
    beginBattle();
    const Ref<SceneObject> walker = activeRig();
    walker->setPosition({-38, 0.1f, 37});
    walker->setAngles({0, 90, 0});
    hold({Key::W}, 1);
    hold({Key::W, Key::X}, 0.7f);
    hold({Key::W}, 1.8f);
    runFor(0.5f);
    EXPECT_NEAR(walker->position().y, 3.2f, 0.1f);
    EXPECT_GT(walker->position().x, -35.5f);
}

} // namespace
} // namespace redoubt
