/*
 * Opens each shipped stage and follows the planned routes of its soldiers and vehicles with rays
 * against the scenery. The stage must be open first, because both the ground heights and the
 * colliders come from the loaded scene.
 */
#include "content/layers.h"
#include "content/places/places.h"
#include "platform/physics/physics.h"
#include "support/battle_test.h"

namespace redoubt {
namespace {

class StageWays : public BattleTest {
protected:
    static Vec3 overGround(Vec3 point, float height) {
        // The ground is sampled at the point's x and z, and a y in the point would be added on
        // top.
        return point + worldUp * (groundHeight(battle().sceneval, point.x, point.z) + height);
    }

    /// Paths are straight lines, so a moved house or stall would have enemies walk through it.
    static void expectClearWay(const UnitPlan& unit) {
        constexpr float chest = 1.25f;
        const LayerMask scenery = maskOf(layers::scenery);
        Vec3 from = unit.spot.at;
        for (const Vec3& to : unit.route.points) {
            // A blocked leg is reported without ending the test, so one run lists the other
            // blocked legs too.
            if (const auto hit = linecast(overGround(from, chest), overGround(to, chest), scenery))
                ADD_FAILURE() << format("The way from [{}, {}] to [{}, {}] is blocked at [{:.1f}, {:.1f}]", from.x,
                                        from.z, to.x, to.z, hit->point.x, hit->point.z);
            from = to;
        }
        // By now this is the last point of the route, or the starting spot if there is no route.
        // The ray runs from 0.3 above the ground to 0.3 below it.
        EXPECT_TRUE(raycast({overGround(from, 0.3f), -worldUp}, 0.6f, scenery))
            << format("There is nothing to stand on at [{}, {}]", from.x, from.z);
    }
};

TEST_F(StageWays, NoEnemyPassesThroughAWallOrStandsOnAir) {
    for (const StagePlan& stage : stagePlans()) {
        SCOPED_TRACE(format("stage {}-{}", stage.mission, stage.number));
        openStage(stage.mission, stage.number);
        for (const LocationPlan& location : stage.locations) {
            for (const WavePlan& wave : location.soldiers) std::ranges::for_each(wave.units, expectClearWay);
            std::ranges::for_each(location.vehicles, expectClearWay);
        }
    }
}

} // namespace
} // namespace redoubt
