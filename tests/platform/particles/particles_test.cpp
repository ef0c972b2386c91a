/*
 * Runs particle emitters and trails in a simulated scene and compares counts and positions with
 * values worked out by hand. Each test sets up a style, advances time with runFor() or step(), and
 * then reads particles() or points(). Collisions are gathered by a component on the emitter's own
 * object.
 */
#include "platform/particles/particle_system.h"
#include "platform/particles/trail.h"
#include "support/physics_test.h"

namespace redoubt {
namespace {

class ParticlesTest : public RuntimeTest {
protected:
    static ParticleSystem& emitter(ParticleStyle style) {
        return createObject("Emitter").add<ParticleSystem>(std::move(style));
    }
};

// Keeps one name per report, so the length of the list is also the number of hits.
struct CollisionLog final : Component {
    void onParticleCollision(SceneObject& other) override { names.push_back(other.name()); }

    std::vector<std::string> names;
};

TEST_F(ParticlesTest, BurstsAfterItsDelayThenKeepsItsRateForItsDuration) {
    auto& system = emitter({.delay = 0.5f, .burst = 7, .rate = 10, .duration = 2, .life = 100});
    runFor(0.4f);
    EXPECT_EQ(system.particles().size(), 0);
    runFor(0.15f);
    // Only 0.05 s have passed since the delay, half a particle at a rate of 10, so the burst
    // stands alone.
    EXPECT_EQ(system.particles().size(), 7);
    runFor(4);
    // The burst of 7 and 2 s at 10 a second make 27. With a life of 100 s none has died, although
    // playing has ended.
    EXPECT_NEAR(system.particles().size(), 27, 1);
    EXPECT_FALSE(system.isPlaying());

    // Switching the object off and on starts over: the old 27 are gone and the delay runs again.
    system.object().setActive(false);
    system.object().setActive(true);
    runFor(0.55f);
    EXPECT_EQ(system.particles().size(), 7);
}

TEST_F(ParticlesTest, TheRateCanBeSwitchedAndPausingFreezesAll) {
    auto& system = emitter({.life = 1});
    system.setRate(50);
    runFor(2);
    // With a life of 1 s, births and deaths balance at 50 alive.
    EXPECT_NEAR(system.particles().size(), 50, 2);

    system.setRate(0);
    setTimeScale(0);
    runFor(2);
    EXPECT_NEAR(system.particles().size(), 50, 2);
    setTimeScale(1);
    runFor(1.1f);
    EXPECT_EQ(system.particles().size(), 0);
}

TEST_F(ParticlesTest, FlyAlongTheEmitterAndFallWithoutTouchingTheGamesDice) {
    // A copy of the shared generator: if the emitter drew from dice(), the next fractions would
    // differ.
    Random untouched = dice();
    auto& system = emitter({.life = 5, .speed = 10, .gravity = 1});
    system.object().setAngles({0, 90, 0});
    system.emit(1);
    runFor(1);
    // Turned 90 degrees, forward is +x: 10 units in one second, with a fall of half of 9.81.
    EXPECT_THAT(system.particles().at(0).position, IsNear(Vec3(10, -4.905f, 0), 0.01f));
    EXPECT_EQ(dice().fraction(), untouched.fraction());
}

TEST_F(ParticlesTest, EachOneThatHitsIsReportedOnceAndDies) {
    SceneObject& wall = createObject("Wall");
    wall.setPosition({0, 0, 3});
    // At 30 frames a second a particle covers about 1.3 units a frame, far more than the wall's
    // 0.1, so its path has to be tested and not just its position.
    wall.add<BoxCollider>(Vec3(5, 5, 0.1f));
    auto& hitting = emitter({.burst = 3, .life = 5, .speed = 40, .collidesWith = maskOf(0)});
    auto& passing = emitter({.burst = 3, .life = 5, .speed = 40, .collidesWith = maskOf(1)});
    auto& log = hitting.object().add<CollisionLog>();
    runFor(1);

    EXPECT_THAT(log.names, testing::ElementsAre("Wall", "Wall", "Wall"));
    EXPECT_EQ(hitting.particles().size(), 0);
    EXPECT_EQ(passing.particles().size(), 3);
}

TEST_F(ParticlesTest, ATrailReachesBackItsTimeAndClearingCutsItOff) {
    auto& trail = spawn<Trail>([](Trail& made) { made.seconds = 0.25f; });
    for (int i = 1; i <= 30; ++i) {
        trail.object().setPosition({float(i), 0, 0});
        step();
    }
    // The trail's end lies 0.25 s back, which is 7.5 frames of one unit: 22.5, between two
    // recorded positions.
    EXPECT_NEAR(trail.points().front().position.x, 30 - 0.25f * 30, 0.01f);

    trail.object().setPosition({-50, 0, 0});
    // Without this the trail would stretch from the old place to the new one.
    trail.clear();
    step();
    EXPECT_EQ(trail.points().front().position.x, -50);
}

} // namespace
} // namespace redoubt
