/*
 * Breaks barrels, crates and lamps by direct damage, by messages and by a rocket, then checks what
 * is left, who was hurt and whether the way is free.
 */
#include "support/firing_range_test.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {
namespace {

using Props = FiringRangeTest;

// The first 50 only weakens the barrel, the second sets it off, and the third falls on one already
// spent: a second blast would take the near dummy past 200. The reach ends between 14 and 16, yet
// the neighbour at 1 keeps its full 100.
TEST_F(Props, AFuelBarrelGoesOffOnceAndSetsOffNoOther) {
    const Ref<SceneObject> barrel = addProp("fuel_barrel", {}), neighbour = addProp("fuel_barrel", {1, 0, 0});
    auto &near = addDummy({0, 0, 14}), &far = addDummy({0, 0, 16});
    ObstacleExplosion& obstacle = *barrel->get<ObstacleExplosion>();
    obstacle.setDamage(50);
    runFor(0.5f);
    EXPECT_EQ(harmTo(near), 0);
    obstacle.setDamage(50);
    obstacle.setDamage(50);
    runFor(4);
    EXPECT_EQ(harmTo(near), 200);
    EXPECT_EQ(harmTo(far), 0);
    EXPECT_FALSE(barrel);
    EXPECT_EQ(neighbour->get<ObstacleExplosion>()->health, 100);
    EXPECT_TRUE(findByName("Wreck"));
    EXPECT_FALSE(findByName("Debris"));
}

TEST_F(Props, BlowsBreakThemAndClearTheWay) {
    // Each blow is 50, so the crate and the barrel withstand one and break at the second, while
    // the lamp breaks at the first.
    for (const auto& [name, blows] : {std::pair("crate", 2), {"barrel", 2}, {"lamp", 1}}) {
        const Ref<SceneObject> prop = addProp(name, {});
        for (int i = 0; i < blows; ++i) {
            ASSERT_TRUE(prop) << name;
            prop->send("Damage", 50.0f);
            step();
        }
        EXPECT_FALSE(prop) << name;
        // The line crosses the prop's place at a height of 0.5. It must be free after a crate or a
        // barrel, but a broken lamp still blocks it. Comparing with a std::string compares the
        // text and not the pointers.
        EXPECT_EQ(linecast({-2, 0.5f, 0}, {2, 0.5f, 0}).has_value(), name == std::string("lamp"));
    }
}

TEST_F(Props, ABlastThrowsALooseBarrel) {
    const Ref<SceneObject> barrel = addProp("barrel", {1.5f, 0, 0});
    // Three seconds at rest show that the barrel does not creep by itself, so the later movement
    // is owed to the rocket. That one strikes the floor at the origin, to the barrel's left, and
    // pushes it towards greater x.
    runFor(3);
    EXPECT_THAT(barrel->position(), IsNear(Vec3(1.5f, 0, 0), 0.02f));
    fire(projectiles::shoulderRocket(), {0, 1, 0}, {0, 0, 0.1f});
    runFor(2);
    EXPECT_GT(barrel->position().x, 2.5f);
}

} // namespace
} // namespace redoubt
