/*
 * Checks walking on a navigation mesh and moving along fixed waypoints. The Navigation tests put a
 * wall across the ground and ask the mesh, or an agent that uses it, for ways round it. The Paths
 * tests send a PathMover along an L of two 10 m legs at 5 m/s, while a Traveller on the same
 * object notes each waypoint reported and can pause the mover from within that report.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/path_mover.h"
#include "support/physics_test.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

class Navigation : public RuntimeTest {
protected:
    SceneObject& ground = addGround();
    // The wall runs from x = -10 to 10 and is 1 m thick, so there is a way round either end.
    SceneObject& wall = addBox("wall", {0, 1.5f, 0}, {20, 3, 1});
    NavMesh& mesh = createObject("mesh").add<NavMesh>(Bounds{{-30, -5, -30}, {30, 10, 30}}, allLayers);
};

TEST_F(Navigation, FindsTheNearestWalkablePointWithinReach) {
    EXPECT_THAT(mesh.nearestPoint({5, 100, 20}, 200).value(), IsNear(Vec3(5, 0, 20), 0.3f));
    // The ground's edge is about 70 m away: within a reach of 200, but not of 50.
    EXPECT_THAT(mesh.nearestPoint({100, 0, 20}, 200).value(), IsNear(Vec3(29.5f, 0, 20), 0.6f));
    EXPECT_FALSE(mesh.nearestPoint({100, 0, 20}, 50));
}

TEST_F(Navigation, AnAgentWalksAroundAWallAndCanBeStopped) {
    auto& agent = objectAt("deer", {2, 0, -8}).add<NavAgent>();
    agent.groundLayers = allLayers;
    agent.setDestination({2, 0, 8});
    runFor(1);
    agent.stop();
    const Vec3 halted = agent.object().position();
    runFor(1);
    EXPECT_EQ(agent.object().position(), halted);

    agent.setDestination({2, 0, 8});
    ASSERT_TRUE(runUntil([&] { return agent.object().position().z > 0; }));
    // The wall ends at x = 10, and the agent must pass it with some room to spare.
    EXPECT_GT(agent.object().position().x, 10.3f);
    ASSERT_TRUE(runUntil([&] { return !agent.hasPath(); }));
    EXPECT_THAT(agent.object().position(), IsNear(Vec3(2, 0, 8), 0.05f));
}

TEST_F(Navigation, APathToWhereNoneLeadsEndsAsNearAsItCan) {
    // At 80 m the wall is wider than the mesh's 60 m, so no way round is left. It grows after the
    // mesh was added, and the path must still take the new size into account.
    wall.get<BoxCollider>()->setSize({80, 3, 1});
    EXPECT_THAT(mesh.findPath({0, 0, -8}, {0, 0, 8}).back(), IsNear(Vec3(0, 0, -1.2f), 0.6f));
}

class Traveller final : public Component {
public:
    std::vector<int> reached;
    // Waypoints are numbered from 1, so 0 halts nowhere.
    int haltAt = 0;

private:
    void reachedAtPoint(int number) {
        reached.push_back(number);
        if (number == haltAt) object().get<PathMover>()->pause();
    }
    void onMessage(const Message& message) override { message.answer("reached", *this, &Traveller::reachedAtPoint); }
};

class Paths : public RuntimeTest {
protected:
    Paths() {
        mover.path = createObject("path").add<WaypointPath>(std::vector<Vec3>{{}, {0, 0, 10}, {10, 0, 10}}, "reached");
        mover.speed = 5;
    }

    PathMover& mover = createObject("soldier").add<PathMover>();
    Traveller& traveller = mover.object().add<Traveller>();
};

TEST_F(Paths, ReportsEachWaypointAndHaltsExactlyWhereItIsPaused) {
    traveller.haltAt = 2;
    mover.startMove();
    // The corner is reached after 2 s of these 4. Pausing inside the report must leave the mover
    // exactly there, without the rest of that frame's travel. Starting again goes on to waypoint 3
    // and doesn't report 2 twice.
    runFor(4);
    EXPECT_THAT(mover.object().position(), IsNear(Vec3(0, 0, 10), 0.001f));
    mover.startMove();
    runFor(1);
    EXPECT_THAT(mover.object().position(), IsNear(Vec3(5, 0, 10), 0.01f));
    EXPECT_THAT(mover.object().forward(), IsNear(worldRight, 0.01f));
    runFor(3);
    EXPECT_THAT(traveller.reached, ElementsAre(1, 2, 3));
    EXPECT_FALSE(mover.isMoving());
}

TEST_F(Paths, ACurvedLoopIsTravelledAtAnEvenSpeed) {
    mover.path->curved = mover.path->loops = true;
    mover.startMove();
    while (traveller.reached.size() < 5) {
        const Vec3 before = mover.object().position();
        step();
        // Each step covers 5 m/s times one frame, on bends and across the join of the loop alike.
        // The small tolerance allows for measuring straight across a curve.
        ASSERT_NEAR(glm::distance(before, mover.object().position()), 5 * frame, 0.01f);
    }
    EXPECT_THAT(traveller.reached, ElementsAre(1, 2, 3, 1, 2));
}

TEST_F(Paths, KeepsToTheGroundBetweenWaypointsAndOffRoofs) {
    addGround();
    // After 1 s the mover is at z = 5, on the mound. The box is 0.8 high around y = 0, so its top
    // is at 0.4. The awning above it must not count as ground.
    addBox("mound", {0, 0, 5}, {2, 0.8f, 2});
    addBox("awning", {0, 2.5f, 5}, {2, 0.1f, 2});
    mover.groundLayers = allLayers;
    mover.startMove();
    runFor(1);
    EXPECT_THAT(mover.object().position(), IsNear(Vec3(0, 0.4f, 5), 0.01f));
}

} // namespace
} // namespace redoubt
