/*
 * Fires each kind of projectile at dummies, walls, barrels and objectives on a range, and checks
 * whom it hurts, by how much and when. A test places its bodies, launches with fire or
 * instantiate, lets time run and then reads the harm or the projectile's own state. The times
 * matter on both sides: several tests look once just before something is due and once just after.
 * References to projectiles are tested before use, as some are destroyed at their end and others
 * only switched off.
 */
#include "battle/stage/special_task_object.h"

#include "support/firing_range_test.h"
#include "weapons/projectiles/damage.h"
#include "weapons/projectiles/explosives.h"
#include "weapons/projectiles/plain_movers.h"
#include "weapons/props/blast_effects.h"
#include "weapons/props/breakables.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {
namespace {

using namespace projectiles;
using Projectiles = FiringRangeTest;

// Shots from here at a point 1 high fly level, at the height of a body.
const Vec3 muzzle{0, 1, 0};

TEST_F(Projectiles, DirectHitsHurtOnceByBodyOrHead) {
    // Harm expected from a hit on the body and on the head. The arrow does the same for both, and
    // the enemy's bullet does nothing to these dummies.
    const struct {
        Template projectile;
        float body, head;
    } cases[] = {
        {machineGunBullet(), 40, 110}, {rifleBullet(), 55, 110}, {bowArrow(110), 110, 110}, {enemyBullet(), 0, 0}};
    for (const auto& [projectile, body, head] : cases) {
        auto &first = addDummy({0, 0, 40}, true), &behind = addDummy({0, 0, 41}), &second = addDummy({5, 0, 40}, true);
        // The first shot goes to the body, the second, 1.8 high, to the head of the other dummy.
        // The one standing 1 behind must stay unhurt, as the projectile ends at its first hit.
        fire(projectile, muzzle, {0, 1, 40});
        fire(projectile, muzzle, {5, 1.8f, 40});
        runFor(1.5f);
        EXPECT_EQ(harmTo(first), body) << projectile.name;
        EXPECT_EQ(harmTo(second), head) << projectile.name;
        EXPECT_EQ(second.isheadShot, head > 0) << projectile.name;
        EXPECT_EQ(harmTo(behind), 0) << projectile.name;
        // Removed at once, so that the next projectile does not meet the dummies of this one.
        for (auto* dummy : {&first, &behind, &second}) dummy->object().destroyNow();
    }
}

// Harm is dealt for each collider: the near dummy has a head besides its body, so 2 x 200 gives
// 400. The far one at 14 is out of reach.
TEST_F(Projectiles, EachExplosiveHurtsEveryColliderInItsReachAndOnlySomeSetOffBarrels) {
    const struct {
        Template projectile;
        bool setsOffBarrels;
    } cases[] = {{thrownGrenade(), true}, {bottle(), true},    {shoulderRocket(), true}, {remoteBomb(), true},
                 {missile(), true},       {tankShell(), true}, {bomb(), false},          {lobbedGrenade(), false}};
    float x = -150;
    for (const auto& [projectile, setsOffBarrels] : cases) {
        // The cases lie 35 apart, so that no blast touches the dummies of another.
        x += 35;
        auto &near = addDummy({x + 3, 0, 0}, true), &far = addDummy({x, 0, 14});
        const Ref<SceneObject> barrel = addProp("fuel_barrel", {x - 3, 0, 0});
        // The barrel's own blast would add to the harm being measured. It still disappears when it
        // is set off, and that is what the test looks at.
        barrel->get<ObstacleExplosion>()->Explosive = false;
        const Ref<SceneObject> shot = fire(projectile, {x, 0.3f, 0}, {x, -9, 0.01f});
        // A remote bomb waits for its signal; the others go off by themselves within the 5.2
        // seconds.
        if (const auto charge = shot->get<remotebomb>()) charge->detonate();
        runFor(5.2f);
        EXPECT_EQ(harmTo(near), 400) << projectile.name;
        EXPECT_EQ(harmTo(far), 0) << projectile.name;
        EXPECT_EQ(!barrel, setsOffBarrels) << projectile.name;
        EXPECT_FALSE(shot && shot->isActive()) << projectile.name;
    }
}

TEST_F(Projectiles, ABlastThatIsCutShortStillReachesEveryoneAndSkipsWhatIsGoneOrCannotBeHurt) {
    auto& bulky = addDummy({1, 0, 0});
    // Forty extra colliders give the blast far more to work through than one body does.
    for (int i = 0; i < 40; ++i) bulky.object().addChild("Plate").add<BoxCollider>();
    const Ref<SceneObject> vanishing = addDummy({0, 0, 3}).object();
    addBox("Animal", {-2, 0.5f, 0}, Vec3(1)).setTag("Enemy");
    auto& last = addDummy({0, 0, 5});

    instantiate(thrownGrenade(), {0, 0.1f, 0}).get<grenade>()->explode();
    // Destroyed after explode has returned but before a step has run. The blast may still have it
    // on its list and must pass over it, just as it must pass over the box that is tagged as an
    // enemy but has no enemy component.
    vanishing->destroyNow();
    runFor(3);
    EXPECT_EQ(harmTo(last), 200);
}

TEST_F(Projectiles, ALobbedGrenadeLandsFarOffAndGoesOffASecondLater) {
    const Ref<SceneObject> thrown = fire(lobbedGrenade(), muzzle, {0, 0, 20});
    ASSERT_TRUE(runUntil([&] { return thrown->get<DamageGernade>()->isCollided; }));
    EXPECT_THAT(thrown->position(), IsNear(Vec3(0, 0, 20), 1));
    // Added only after the landing, so that it cannot get in the way of the flight. Nothing may
    // have happened at 0.9 seconds, and by 1.2 the blast must have come.
    auto& dummy = addDummy({2, 0, 20});
    runFor(0.9f);
    EXPECT_EQ(harmTo(dummy), 0);
    runFor(0.3f);
    EXPECT_EQ(harmTo(dummy), 200);
}

TEST_F(Projectiles, AnArrowSticksWhereItHitsAndAPauseGivesItNoKick) {
    SceneObject& wall = addBox("Wall", {0, 1, 60}, {9, 9, 0.1f}, {0, 50, 0});
    const Ref<SceneObject> shaft = fire(bowArrow(110), muzzle, {0, 1, 60});
    // If the 3 paused seconds were made up for on resuming, the arrow would be far along after two
    // steps; z below 5 shows they are not.
    setTimeScale(0);
    runFor(3);
    setTimeScale(1);
    step(2);
    EXPECT_LT(shaft->position().z, 5);
    runFor(2);
    // The wall moves 10 sideways and the arrow has to move with it. Its rigid body must be gone,
    // or physics would go on moving it apart from the wall.
    wall.setPosition({10, 1, 60});
    EXPECT_THAT(shaft->position(), IsNear(Vec3(10, 1, 60), 0.1f));
    EXPECT_FALSE(shaft->get<RigidBody>());
}

// The bomb is shot upwards and meets nothing, so only its timer can set it off, between 4.4 and
// 4.8 seconds. A single explosionForce proves that the end of its life adds no second blast.
TEST_F(Projectiles, AMissingBombGoesOffOnceInTheAirBeforeItsLifeEnds) {
    fire(bomb(), muzzle, {0, 9, 0.01f});
    runFor(4.4f);
    EXPECT_FALSE(logged("hit lengt"));
    runFor(0.4f);
    EXPECT_TRUE(logged("hit lengt"));
    EXPECT_EQ(findAll<explosionForce>().size(), 1u);
}

// All four are fired at the same mast, so the loss of exactly 100 shows that the other three
// contribute nothing.
TEST_F(Projectiles, OnlyALaunchersBulletHurtsAnObjective) {
    auto& objective = addBox("Mast", {0, 1, 20}, Vec3(2)).add<SpecialTaskObject>();
    objective.health = 500;
    for (const Template& projectile : {machineGunBullet(), missile(), slug(), enemyBullet()})
        fire(projectile, muzzle, {0, 1, 20});
    runFor(2);
    EXPECT_EQ(objective.health, 400);
}

// The wall is 0.1 thick around 30, so the tracer stops at its near face, 29.95. The other two
// start at x 3 and 6, pass beside it and cover their speed in one second: 10 and 5.
TEST_F(Projectiles, PlainMoversFlyWithoutABodyAndEnd) {
    addBox("Wall", {0, 1, 30}, {1, 2, 0.1f});
    const auto launch = [](auto setUp, float x) { return Ref(instantiate({"Enemy_bullet_Pool", setUp}, {x, 1, 0})); };
    const auto tracer = launch([](SceneObject& bullet) { bullet.add<Bullet_TpsFps>(); }, 0);
    const auto slow = launch([](SceneObject& bullet) { bullet.add<Bullet_FPsTps>().speed = 10; }, 3);
    const auto test = launch([](SceneObject& bullet) { bullet.add<TestBulletMover>().speed = 5; }, 6);
    runFor(1);
    EXPECT_NEAR(tracer->position().z, 29.95f, 0.01f);
    EXPECT_NEAR(slow->position().z, 10, 0.01f);
    EXPECT_NEAR(test->position().z, 5, 0.01f);
    runFor(2.1f);
    // The test mover must be destroyed, whereas the other two are only switched off and can still
    // be asked whether they are active.
    EXPECT_FALSE(test || tracer->isActive() || slow->isActive());
}

TEST_F(Projectiles, TheInstantBlastAndDirectPropDamageWorkWhenCalled) {
    auto& dummy = addDummy({2, 0, 0});
    SceneObject& prop = addBox("Prop", {-2, 1, 0}, Vec3(1));
    const Ref<DamageManager> hitPoints = prop.add<DamageManager>();
    Damage& warhead = *fire(bomb(), {0, 3, 0}, {0, 9, 1})->get<Damage>();
    // Called directly, this blast hurts within the call: the 20 is read without a step in between.
    warhead.ExplosionDamage1();
    EXPECT_EQ(harmTo(dummy), 20);

    // The prop must survive four hits and be gone after the fifth. The step after each one gives
    // its removal time to take effect.
    for (int hits = 0; hits < 5; ++hits) {
        ASSERT_TRUE(hitPoints);
        warhead.NormalDamage({prop.get<Collider>(), prop});
        step();
    }
    EXPECT_FALSE(hitPoints);
}

} // namespace
} // namespace redoubt
