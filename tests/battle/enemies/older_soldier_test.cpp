/*
 * Follows the older soldier script from patrol to firing, hiding and death, and checks the preset
 * that switches a group of enemies on. The fixture builds a ranger with a box collider, a path and
 * the script, lets the test set the script's flags, and then starts him walking. Tests start the
 * battle before the alert and then read his animator, his position and the height of his collider
 * at chosen times.
 */
#include "battle/enemies/older_soldier.h"

#include "battle/enemies/preset_enemies.h"
#include "content/enemies/ranger.h"
#include "platform/navigation/path_mover.h"
#include "support/proving_ground.h"

namespace redoubt {
namespace {

using Status = EnemyBehavior::EnemyStatus;

class OlderSoldierTest : public ProvingGround {
protected:
    /// He walks along x from (0, 0, `distance`) at 2 m/s, and his stop point is 6 m on.
    EnemyBehavior& soldier(float distance, const std::function<void(EnemyBehavior&)>& setUp) {
        SceneObject& body = place({0, 0, distance}, [&](SceneObject& root) {
            root.add<BoxCollider>(Vec3{0.5f, 1.8f, 0.5f}, Vec3{0, 0.9f, 0});
            const std::vector<Vec3> route{{3, 0, distance}, {6, 0, distance}, {60, 0, distance}};
            root.add<PathMover>().path = createObject("Path").add<WaypointPath>(route, "reachedAtPoint");
            auto& script = root.add<EnemyBehavior>();
            script.anim = buildRanger(root).animator;
            // The flags are set while he is still being built, before he is told to move.
            setUp(script);
        });
        body.get<PathMover>()->startMove();
        return *body.get<EnemyBehavior>();
    }
};

TEST_F(OlderSoldierTest, HeFiresInRangeAndThenHidesOrWalksOn) {
    auto& sentry = soldier(20, [](auto& s) { s.canMove = false; });
    // He stands 71 m out, too far to open fire, and so is still patrolling when the three men at
    // 20 m shoot.
    auto& distant = soldier(71, [](auto& s) { s.canMove = false; });
    auto& patrol = soldier(20, [](auto& s) { s.isStopAndFire = true; });
    auto& settler = soldier(20, [](auto& s) { s.isStopAndFire = s.fireAndStop = true; });
    startBattle();
    alert();
    runFor(3.8f);
    for (const auto* man : {&sentry, &patrol, &settler}) EXPECT_TRUE(man->anim->getBool("canFire"));
    EXPECT_EQ(distant.current_status, Status::Petrolling);

    runFor(3);
    EXPECT_EQ(sentry.anim->stateName(), "crouch");
    // Hiding lowers his collider with him, from 1.8 m to 0.85 m, so that shots can pass over.
    EXPECT_FLOAT_EQ(sentry.object().get<BoxCollider>()->size().y, 0.85f);
    runFor(8);
    // Both men halt at x = 6. This one goes on after firing, while the settler, who has the second
    // flag as well, stays there and ducks to a height of his own.
    EXPECT_GT(patrol.object().position().x, 15);
    EXPECT_LT(settler.object().position().x, 7.5f);
    EXPECT_FLOAT_EQ(settler.object().get<BoxCollider>()->size().y, 0.96f);
}

TEST_F(OlderSoldierTest, HisDeathIsPlayedAndCountedOnce) {
    const Ref<EnemyBehavior> man = soldier(20, [](auto&) {});
    startBattle();
    alert();
    // The second call must change nothing: one kill is counted, and the body lies for more than 3
    // s and is gone by 4.1 s.
    man->canDie();
    man->canDie();
    runFor(3);
    EXPECT_LT(man->object().findChild("head")->position().y, 0.4f);
    EXPECT_EQ(kills().listOfTask[killKind::soldier], 1);
    runFor(1.1f);
    EXPECT_FALSE(man);
}

TEST_F(OlderSoldierTest, APresetSwitchesOnAsManyAsItAsksForAndHas) {
    struct Case {
        int value, listed, switchedOn;
    };
    // Value 0 switches on five, value 1 two and value 2 none. With three listed, value 0 stops at
    // three and does not run past the list.
    for (const Case c : {Case{0, 6, 5}, {0, 3, 3}, {1, 6, 2}, {2, 6, 0}}) {
        auto& preset = spawn<EnemiesController>();
        preset.value = c.value;
        // The enemies are created switched off, so those found active after the step were woken by
        // the preset.
        for (int i = 0; i < c.listed; ++i)
            preset.enemies.emplace_back(instantiateInactive({"Preset", [](SceneObject&) {}}));
        step();
        EXPECT_EQ(std::ranges::count_if(preset.enemies, [](const auto& enemy) { return enemy->isActive(); }),
                  c.switchedOn);
    }
}

} // namespace
} // namespace redoubt
