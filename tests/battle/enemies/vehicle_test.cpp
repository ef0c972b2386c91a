/*
 * Tests tanks, humvees, helicopters and the fixed gun post, from their first shot to the wreck.
 * The fixture gives each vehicle the same route and tuning, so the kind comes from the template
 * and the halting place from the behaviour number. Most tests start the battle, raise the alert
 * and read the player's health. Several then lose and continue, to check that survivors attack
 * again and wrecks do not.
 */
#include "battle/enemies/destruction_vehicle.h"
#include "battle/enemies/gun_post.h"
#include "battle/enemies/mounted_weapons.h"
#include "battle/enemies/scripted_helicopter.h"
#include "battle/stage/enemy_meta.h"
#include "content/enemies/placed_enemies.h"
#include "content/projectiles/launchers.h"
#include "content/projectiles/projectiles.h"
#include "platform/render/model.h"
#include "support/proving_ground.h"

namespace redoubt {
namespace {

constexpr const char *tank = "EnemyModels/2/1", *humvee = "EnemyModels/3/1", *helicopter = "EnemyModels/4/Helicopter1";

class VehicleTest : public ProvingGround {
protected:
    /// It drives along x from `start`, and its second waypoint, 20 m on, is a stop point.
    DestructionVehicle& vehicle(const char* kind, int behaviour, Vec3 start = {0, 0, 30}) {
        SceneObject& body =
            bring(kind, start, {start + Vec3(10, 0, 0), start + Vec3(20, 0, 0), start + Vec3(40, 0, 0)});
        // The id names the same model for all kinds; here only its last number, the behaviour,
        // varies.
        body.get<DestructionVehicle>()->setInitials(
            {.speed = 10, .modelId = format("2_1_{}", behaviour), .health = 400, .delayTime = 1}, 0);
        return *body.get<DestructionVehicle>();
    }

    QzFixedGunnerWeaponController& gunPost() {
        return *place({15, 0, 20}, [](SceneObject& root) {
                    buildGunPost(root, {});
                }).get<QzFixedGunnerWeaponController>();
    }
};

TEST_F(VehicleTest, EachKindHurtsThePlayerDiesForGoodAndCounts) {
    for (const char* kind : {tank, humvee, helicopter}) {
        SCOPED_TRACE(kind);
        // The previous kind left the alert raised and the player hurt. Both are reset so that the
        // 4 s without damage mean something.
        battle->canAlert = false;
        battle->PlayerHealth = playerHealth;
        const Ref<DestructionVehicle> enemy = vehicle(kind, 5, {0, kind == helicopter ? 15 : 0, 30});
        startBattle();
        runFor(4);
        EXPECT_EQ(damageTaken(), 0);
        alert();
        runFor(3);
        EXPECT_GT(damageTaken(), 2);
        const SceneObject& gun = enemy->object().get<Model>()->part("machine_gun_muzzle");
        // A dot product of 0.98 allows the gun to be about 11 degrees off the player.
        EXPECT_GT(glm::dot(gun.forward(), unit(player->position() - gun.position())), 0.98f);

        const Vec3 stood = enemy->object().position();
        enemy->ApplyDamage(400, "normal", 0.3f, true);
        // The continue and the order to move are both things that could set a wreck going again.
        loseAndContinue();
        battle->PlayerHealth = playerHealth;
        enemy->StartMoving();
        runFor(4.5f);
        EXPECT_EQ(damageTaken(), 0);
        // The helicopter started 15 m up, so this also shows that it has fallen. The next check
        // leaves out the height and measures the drift over the ground.
        EXPECT_THAT(enemy->object().position().y, testing::AllOf(testing::Gt(-0.5f), testing::Lt(3)));
        EXPECT_THAT(enemy->object().position() * Vec3(1, 0, 1), IsNear(stood * Vec3(1, 0, 1), 12.f));
        runFor(0.5f);
        EXPECT_FALSE(enemy);
    }
    // The tank and the humvee share one count, and the helicopter has its own.
    EXPECT_THAT(kills().listOfTask, testing::ElementsAre(0, 2, 1, 0));
}

TEST_F(VehicleTest, BehaviourDecidesWhereItHalts) {
    // Behaviours 1 and 7 stay at the start, 3 to 5 halt at the stop point and 6 drives to the end.
    // The 40 m take 4 s at 10 m/s, so 6 s are enough.
    const std::pair<int, float> cases[] = {{1, 0}, {3, 20}, {4, 20}, {5, 20}, {6, 40}, {7, 0}};
    std::vector<Ref<DestructionVehicle>> cars;
    for (const auto& [behaviour, x] : cases) cars.emplace_back(vehicle(humvee, behaviour));
    startBattle();
    runFor(1.5f);
    for (const int driving : {2, 4})
        EXPECT_THAT(cars[driving]->object().findChild("hull")->forward(), IsNear(worldRight, 0.01f)) << "no crabbing";
    runFor(4.5f);
    for (std::size_t i = 0; i < cars.size(); ++i)
        EXPECT_NEAR(cars[i]->object().position().x, cases[i].second, 0.1f) << cases[i].first;
}

TEST_F(VehicleTest, ASurvivorAttacksAgainAfterAContinueButNotFromTooFar) {
    vehicle(tank, 1);
    startBattle();
    alert();
    runFor(0.5f);
    loseAndContinue();
    // The tank is at z = 30, so the player is now 271 m away and no shell may appear. Back at the
    // origin, 30 m away, he is hit.
    player->setPosition({0, 0, -241});
    runFor(4);
    EXPECT_FALSE(findByName(projectiles::enemyVehicleBullet().name));
    player->setPosition({});
    EXPECT_TRUE(runUntil([&] { return damageTaken() > 0; }));
}

TEST_F(VehicleTest, SmokeFollowsHealth) {
    DestructionVehicle &heavy = vehicle(tank, 1), &light = vehicle(humvee, 1);
    // The tank smokes from the centre with 250 of 400 left, and from both sides with 190. The
    // humvee has no side smoke even at 150.
    heavy.ApplyDamage(150, "normal", 0.3f, true);
    EXPECT_TRUE(heavy.centerEffect->isActive());
    EXPECT_FALSE(heavy.leftEffect->isActive());
    heavy.ApplyDamage(60, "normal", 0.3f, true);
    EXPECT_TRUE(heavy.leftEffect->isActive() && heavy.rightEffect->isActive());
    light.ApplyDamage(250, "normal", 0.3f, true);
    EXPECT_FALSE(light.leftEffect->isActive());
}

TEST_F(VehicleTest, ABulletHurtsThroughAHitZone) {
    DestructionVehicle& enemy = vehicle(tank, 1);
    step();
    instantiate(projectiles::slug(), {0, 1, 20});
    EXPECT_TRUE(runUntil([&] { return enemy.health < 400; }, 1));
}

TEST_F(VehicleTest, AGunPostTracksFiresAndLeavesASilentWreck) {
    auto& post = gunPost();
    startBattle();
    alert();
    runFor(4.9f);
    EXPECT_EQ(damageTaken(), 0);
    runFor(5);
    EXPECT_GT(damageTaken(), 0);
    EXPECT_THAT(post.object().forward(), IsNear(unit(-post.object().position()), 0.01f));
    // The gun turns but its emplacement does not. This is looked up before the second post exists,
    // while the name still has one match.
    EXPECT_THAT(findByName("emplacement")->forward(), IsNear(worldForward, 0.001f));

    // This post is created after the alert and destroyed early, so it tests a death before the gun
    // has opened fire.
    auto& unwoken = gunPost();
    runFor(1);
    post.ApplyDamage(450, "normal", 0.3f, true);
    unwoken.ApplyDamage(450, "normal", 0.3f, true);
    runFor(3);
    battle->PlayerHealth = playerHealth;
    loseAndContinue();
    runFor(10);
    EXPECT_EQ(damageTaken(), 0);
    EXPECT_EQ(kills().specialObjectiveTask, 2);
    EXPECT_TRUE(post.particles.front()->isActive());
}

TEST_F(VehicleTest, TheScriptedHelicopterFiresAndThenGivesChase) {
    const Vec3 origin{0, 12, 40}, destination{20, 12, 10};
    SceneObject& flier = place({}, [&](SceneObject& root) {
        auto& script = root.add<HeliAI>();
        script.heli_origin = {objectAt("Origin", origin)};
        script.heli_dest = {objectAt("Destination", destination)};
        root.add<HeliWeaponsController>().WeaponLists = {addEnemyMachineGun(root.addChild("Gun")).object()};
    });
    startBattle();
    // The script waits for this message. It holds at its origin while it fires, and sets off
    // later.
    flier.send("heli_canStart");
    runFor(4.9f);
    EXPECT_EQ(damageTaken(), 0);
    runFor(5);
    EXPECT_GT(damageTaken(), 0);
    EXPECT_THAT(flier.position(), IsNear(origin, 0.01f));
    runFor(7);
    // By 16.9 s it is halfway, at (10, 12, 25), and still faces the player.
    EXPECT_THAT(flier.position(), IsNear((origin + destination) / 2.f, 1.f));
    EXPECT_THAT(flier.forward(), IsNear(unit(-flier.position()), 0.01f));
}

} // namespace
} // namespace redoubt
