/*
 * Plays the player's rigs through real input and checks aiming, firing, moving, switching and
 * taking damage. The parameterised tests run for four rigs on the same three standing soldiers;
 * the rest cover what belongs to one rig or to the change between them. fight() opens the stage,
 * starts the battle and takes a few steps, while open() stops before the start for tests of the
 * waiting time. Aiming is a feedback loop over mouse events, so it depends on the mouse turning
 * the view as the frame rate test demands.
 */
#include "content/rigs/rigs.h"

#include "battle/control/game_scene_controller.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/player/player_health.h"
#include "battle/player/rig_movement.h"
#include "battle/player/rig_registry.h"
#include "battle/player/touch_look.h"
#include "content/projectiles/projectiles.h"
#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/input/input.h"
#include "platform/navigation/path_mover.h"
#include "platform/render/camera.h"
#include "support/battle_test.h"
#include "support/physics_test.h"
#include "support/widget_driver.h"
#include "weapons/launchers/weapon_controller.h"
#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {
namespace {

const std::string body = "rig: body\ncover: [[-43, -60], [-40, -60], [-37, -60]]";
const std::string mountedGun = "rig: mounted_gun";
const std::string doorGun =
    "rig: door_gun\nstart: {at: [-38, 14, -66], turn: -90}\nride: {path: [[-41, 14, -66], [-60, 14, -66]], speed: 0.2}";
const std::string tank = "rig: tank\nride: {path: [[-40, -56], [-40, -52]], speed: 2}";

class RigTest : public BattleTest {
protected:
    void open(const std::string& rigLines) {
        // The literal begins with a line break, which ends the last of the rig lines; with an
        // empty string the stage names no rig and gets the default. Soldiers do very little
        // damage, so that long fights don't end in defeat.
        openStage(rigLines + R"(
missiles: 3
tuning: {rifleman: {damage: 0.01}}
locations:
  - soldiers:
      - units:
          - {kind: rifleman, does: stand, at: [-42, -38], turn: 180}
          - {kind: rifleman, does: stand, at: [-39, -22], turn: 180}
          - {kind: rifleman, does: stand, at: [-41, 10], turn: 180})");
    }

    void fight(const std::string& rigLines) {
        open(rigLines);
        beginBattle();
        step(3);
    }

    static SceneObject& eye() { return Camera::main()->object(); }

    /// Moves the mouse until the view rests on the enemy's chest.
    void aimAt(const CommonEnemyBehaviour& enemy) {
        // Each round measures the error afresh and sends two counts per degree. Across, a count
        // turns about 0.113 degrees, so a round closes some 23% of the gap: 40 degrees off sends
        // 80 counts and turns about 9. Measuring again each frame also makes up for a rig that
        // moves meanwhile.
        for (int i = 0; i < 45; ++i) {
            const Vec3 wanted = toAngles(lookRotation(enemy.object().position() + worldUp - eye().position()));
            const Vec3 actual = eye().angles();
            input().send(MouseTravelEvent{
                Vec2(angleDifference(actual.y, wanted.y), angleDifference(wanted.x, actual.x)) * 2.0f});
            step();
        }
    }

    void touch(TouchEvent::Kind kind, int finger, Vec2 position, int frames = 1) {
        input().send(TouchEvent{kind, finger, position});
        step(frames);
    }

    static float yaw() { return findFirst<TouchLook>()->rotationX; }
};

class EveryLauncherRig : public RigTest, public testing::WithParamInterface<std::string> {};
// The test name is what follows "rig: ", five characters in, up to the line break. mountedGun has
// no line break; find then gives npos, and substr simply runs to the end of the string.
INSTANTIATE_TEST_SUITE_P(Rigs, EveryLauncherRig, testing::Values(body, mountedGun, doorGun, tank),
                         [](const auto& info) { return info.param.substr(5, info.param.find('\n') - 5); });

TEST_P(EveryLauncherRig, IsAimedWithTheMouseAndKillsWithItsGunAndItsRockets) {
    fight(GetParam());
    // The list is taken once, so the indices still mean the same soldiers after some have died.
    const auto enemies = livingEnemies();
    aimAt(*enemies[0]);
    input().send(KeyEvent{Key::MouseLeft, true});
    EXPECT_TRUE(runUntil([&] { return enemies[0]->isDead; }, 2));
    input().send(KeyEvent{Key::MouseLeft, false});

    aimAt(*enemies[1]);
    // The second soldier must still be alive here, or the rocket would get the credit for a stray
    // bullet. The third shows that the rocket's blast stays local.
    ASSERT_FALSE(enemies[1]->isDead);
    pressKey(Key::MouseRight);
    EXPECT_TRUE(runUntil([&] { return enemies[1]->isDead; }, 3));
    EXPECT_FALSE(enemies[2]->isDead);
}

TEST_P(EveryLauncherRig, IsHitBySoldiers) {
    fight(GetParam());
    EXPECT_TRUE(runUntil([] { return battle().PlayerHealth < 100; }, 15));
}

TEST_P(EveryLauncherRig, TurnsWithAFingerByTheSettingAndPassesToASecondWithoutAJump) {
    using enum TouchEvent::Kind;
    fight(GetParam());
    // A drag of 100 across is held for 12 frames, which gives the view time to settle before it is
    // read.
    touch(Down, 0, {600, 400});
    touch(Move, 0, {700, 400}, 12);
    const float once = yaw();
    EXPECT_NEAR(once, 10.5f, 1.5f);

    touch(Down, 1, {500, 450});
    // The second finger rests 200 away from the first. If the look took that distance for a drag,
    // the view would swing when the first finger lifts.
    touch(Up, 0, {700, 400}, 5);
    EXPECT_NEAR(yaw(), once, 0.2f);
    Constants::setSensitivity(3);
    step();
    touch(Move, 1, {600, 450}, 12);
    // The total is 2.5 times the first turn, so the same drag at setting 3 adds 1.5 times as much:
    // from about 10.5 to about 26 degrees.
    EXPECT_NEAR(yaw(), once * 2.5f, 0.4f);
}

TEST_P(EveryLauncherRig, FollowsEveryCountOfTheMouseAtOnceAtAnyFrameRate) {
    fight(GetParam());
    // A slow frame must turn the view no further than a quick one: 100 counts give about 11.3
    // degrees at either length. Dividing by the signed count lets one expected value serve both
    // directions.
    for (const auto& [counts, seconds] : {std::pair(1.f, 1 / 30.f), {100.f, 1 / 30.f}, {-100.f, 1 / 12.f}}) {
        const float before = yaw();
        input().send(MouseTravelEvent{{counts, 0}});
        runtime().step(seconds);
        EXPECT_NEAR((yaw() - before) / counts, 0.113f, 0.002f);
        step(5);
        // Nothing may trickle in later, as it would if the mouse look were smoothed.
        EXPECT_NEAR((yaw() - before) / counts, 0.113f, 0.002f);
    }
}

TEST_F(RigTest, SwitchingRigsWrapsAndALookTakenAtOnceDoesNotJumpLater) {
    fight("");
    AllGameControllers& rigs = *hub().refAllController;
    rigs.IncrementController();
    EXPECT_TRUE(rigs.getCurrentControllerId() == rigId::body && rigs.mainThirdPerson->isActive());
    rigs.setControllerPosition(objectAt("Post", {-40, 1.3f, -60}, {0, 30, 0}), rigId::mountedGun);
    rigs.setCurrentControllerId(rigId::mountedGun);
    // A rig left active after the switch would show up here as a second player or a second main
    // camera.
    EXPECT_EQ(findAllByTag("Player").size(), 1u);
    EXPECT_EQ(findAllByTag("MainCamera").size(), 1u);

    aimAt(*livingEnemies()[0]);
    const Vec3 aimed = eye().forward();
    runFor(2);
    // The view was moved right after the switch; a rig that still eased towards its starting
    // angles would drift off within these two seconds.
    EXPECT_THAT(eye().forward(), IsNear(aimed, 0.02f));
}

TEST_F(RigTest, EnemyFireCostsTheWalkerHealthByItsKind) {
    fight("");
    const Vec3 chest = activeRig()->position() + worldUp;
    for (const auto& [projectile, cost] :
         {std::pair(projectiles::enemyBullet(), 1), {projectiles::enemyRocket(), 8}, {projectiles::rifleBullet(), 0}}) {
        const float before = battle().PlayerHealth;
        // The projectile starts 3 units short of the chest and flies along +z into it. The
        // tolerance of 0.1 leaves room for the soldiers' own weak fire.
        instantiate(projectile, chest - worldForward * 3.0f);
        runFor(0.2f);
        EXPECT_NEAR(before - battle().PlayerHealth, cost, 0.1f) << projectile.name;
    }
    const float before = battle().PlayerHealth;
    activeRig()->get<PlayerHealth>()->DamagePlayer(12, true);
    // With the flag set, 12 points of damage cost the walker a quarter of that, 3.
    EXPECT_FLOAT_EQ(before - battle().PlayerHealth, 3);
}

TEST_F(RigTest, TheBodyStepsBetweenCoversDucksChangesGunAndThrows) {
    fight(body);
    SceneObject& rig = *activeRig();
    for (const auto& [key, wait, x] :
         {std::tuple(Key::D, 3.f, -37), {Key::D, 1.f, -37}, {Key::A, 0.f, -37}, {Key::A, 3.f, -40}}) {
        pressKey(key);
        runFor(wait);
        EXPECT_NEAR(rig.position().x, x, 0.6f);
    }

    // The point is fixed while the body stands. The line runs from 2 units in front back to it and
    // hits something only as long as the body is up there.
    const Vec3 head = rig.position() - worldUp * 0.2f;
    const auto isExposed = [&] { return linecast(head + worldForward * 2.0f, head).has_value(); };
    EXPECT_TRUE(isExposed());
    pressKey(Key::C);
    // A second press during the duck must not undo it.
    pressKey(Key::C);
    runFor(1.1f);
    EXPECT_FALSE(isExposed());
    pressKey(Key::C);

    const auto firstGun = rig.get<WeaponController>()->launcher(1);
    pressKey(Key::Tab);
    EXPECT_NE(rig.get<WeaponController>()->launcher(1)->bulletName, firstGun->bulletName);

    const auto enemy = livingEnemies()[0];
    aimAt(*enemy);
    pressKey(Key::Q);
    EXPECT_TRUE(runUntil([&] { return enemy->isDead; }, 5));
}

TEST_F(RigTest, ARideWaitsForTheBattleAndReportsItsEnd) {
    open(tank);
    runFor(3);
    EXPECT_NEAR(activeRig()->position().z, -60, 0.1f);
    beginBattle();
    // From z = -60 to -52 is 8 units, 4 seconds at speed 2, so the ride is over within the 5.
    runFor(5);
    EXPECT_NEAR(activeRig()->position().z, -52, 0.1f);

    const Vec3 here = activeRig()->position();
    auto& onward = createObject("Path").add<WaypointPath>(std::vector{here, here + worldForward}, "reachedAtPoint");
    activeRig()->get<PlayerEventListener>()->MovePlayer(onward);
    EXPECT_TRUE(runUntil([&] { return logged("reached At last point 2"); }, 2));
}

TEST_F(RigTest, AnAirStrikeKillsScatteredEnemiesAndSpendsOneStrike) {
    fight(mountedGun);
    hub().storeManager->GiveAirStrike(2);
    // The stock is read after the gift, so the check doesn't depend on what the store held before.
    const int stock = hub().storeManager->GetAirStrikeCount();
    pressKey(Key::T);
    EXPECT_TRUE(runUntil([] { return livingEnemies().empty(); }, 6));
    EXPECT_EQ(hub().storeManager->GetAirStrikeCount(), stock - 1);
    EXPECT_GT(battle().PlayerHealth, 99);
}

TEST_F(RigTest, AHeldButtonMovesTheBodyOnlyUntilItIsLetGo) {
    fight(body);
    PlayerMovementController& movement = *activeRig()->get<PlayerMovementController>();
    movement.rightDown();
    runFor(0.3f);
    movement.rightUp();
    const float x = activeRig()->position().x;
    // Strictly between the covers at -40 and -37: letting go stops the body where it is, and the
    // exact comparison below rules out any creeping on.
    EXPECT_THAT(x, testing::AllOf(testing::Gt(-39.8f), testing::Lt(-37.2f)));
    runFor(1);
    EXPECT_EQ(activeRig()->position().x, x);
    movement.LeftDown();
    // Held long enough, the button carries the body past the cover at -40 to the last one at -43.
    runFor(4);
    EXPECT_NEAR(activeRig()->position().x, -43, 0.3f);
}

} // namespace
} // namespace redoubt
