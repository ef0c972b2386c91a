/*
 * Tests the soldier by himself on a proving ground: his damage and death, his poses and hit zones,
 * his weapons, and what each numbered behaviour makes him do. The fixture turns a type and a
 * behaviour into a model id, places him on a fixed route and hands him the shared tuning record.
 * Tests therefore change that record before they create him. Starting the battle sets him walking,
 * the alert makes him fight, and the results are read from the player's health, the kill counts
 * and the positions of his model's parts.
 */
#include <set>

#include "battle/enemies/enemy_grenade.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/enemies/soldier_animation.h"
#include "battle/enemies/soldier_look.h"
#include "battle/stage/enemy_meta.h"
#include "content/layers.h"
#include "foundation/game_controller.h"
#include "platform/animation/animator.h"
#include "platform/render/model.h"
#include "platform/ui/image.h"
#include "support/proving_ground.h"

namespace redoubt {
namespace {

using State = EnemyModel::State;

class SoldierTest : public ProvingGround {
protected:
    /// He starts at (0, 0, 16), and his second waypoint, at (4, 0, 12), is a stop point.
    EnemySoldier& soldier(int type, int behaviour) {
        SceneObject& body = bring(format("EnemyModels/1/{}", type), {0, 0, 16}, {{4, 0, 16}, {4, 0, 12}, {-20, 0, 12}});
        // The id is read as group, type and behaviour, so type 3 with behaviour 1 gives 1_3_1.
        tuning.modelId = format("1_{}_{}", type, behaviour);
        body.get<EnemySoldier>()->setInitials(tuning, -1);
        return *body.get<EnemySoldier>();
    }

    /// What a level shot from the player's side hits.
    static std::string partAt(Vec3 point) {
        // The ray starts 5 m nearer the player and runs away from him, so it reports the first
        // thing in the way, which need not be at the point itself.
        const auto hit = raycast({point - worldForward * 5.f, worldForward});
        if (!hit) return "nothing";
        return hit->object->get<PartDetector>() ? hit->object->get<PartDetector>()->partName : "normal";
    }
    // The offset is in the part's own space and turns with it, so a point on the head stays on the
    // head in any pose.
    static Vec3 at(const Component& soldier, const char* part, Vec3 offset = {}) {
        return soldier.object().get<Model>()->part(part).toWorld(offset);
    }
    static const std::string& posture(const Component& soldier) {
        return soldier.object().get<Animator>()->stateName();
    }

    EnemyMeta tuning{.speed = 4, .attackTime = 4, .health = 100, .damage = 1, .fireRate = 1.5f, .delayTime = 8};
};

TEST_F(SoldierTest, AHeadHitTakesAtLeast110AndTheBarShowsWhatIsLeft) {
    tuning.health = 180;
    EnemySoldier& man = soldier(3, 1);
    // Part names are case-sensitive. This lower-case one is an ordinary hit of 10, which leaves
    // 170; the next one counts as a head hit, is raised from 50 to 110 and leaves 60.
    man.ApplyDamage(10, "head", 0.3f, true);
    EXPECT_EQ(man.healthSlider->fill(), 1);
    runFor(1);
    man.ApplyDamage(50, "Head", 0.3f, true);
    EXPECT_EQ(man.health, 60);
    // The bar measures against 100 and not against his own 180: it stays full at 170 and shows 0.6
    // at 60.
    EXPECT_FLOAT_EQ(man.healthSlider->fill(), 0.6f);
    // A new hit starts the bar's time again. It is still shown 1.3 s after the second hit, 2.3 s
    // after the first, and hidden at 1.5 s.
    runFor(1.3f);
    EXPECT_TRUE(man.healthSlider->isActive());
    runFor(0.2f);
    EXPECT_FALSE(man.healthSlider->isActive());

    const Ref<EnemySoldier> corpse = man;
    man.ApplyDamage(60, "normal", 0.4f, true);
    // A hit on a dying man must not count him twice. His death is counted some time after the
    // fatal hit, and as a head shot although that hit was to the body, because he had been hit in
    // the head before.
    man.ApplyDamage(60, "normal", 0.1f, true);
    runFor(0.3f);
    EXPECT_EQ(kills().listOfTask[killKind::soldier], 0);
    runFor(3.6f);
    EXPECT_EQ(kills().listOfTask[killKind::soldier], 1);
    EXPECT_EQ(battle->totalHeadShots, 1);
    EXPECT_TRUE(corpse);
    runFor(0.2f);
    EXPECT_FALSE(corpse);
}

TEST_F(SoldierTest, TheHeadCanBeHitInEveryPosture) {
    EnemySoldier& man = soldier(1, 3);
    step();
    for (const char* expected : {"walk", "run", "aim", "crouch"}) {
        // Each pass moves the battle on by one stage at most: the start makes him walk, the alert
        // makes him run, and aiming and crouching follow by themselves.
        if (!battle->isGameStarted)
            startBattle();
        else if (!battle->canAlert)
            alert();
        ASSERT_TRUE(runUntil([&] { return posture(man) == expected; })) << expected;
        // The pose needs a moment to settle before its parts are measured.
        runFor(0.4f);
        // Two heights are tried, near the neck and near the crown, so a zone that covers half of
        // the head fails.
        EXPECT_EQ(partAt(at(man, "head", {0, 0.07f, 0})), "Head") << expected;
        EXPECT_EQ(partAt(at(man, "head", {0, 0.28f, 0})), "Head") << expected;
        EXPECT_EQ(partAt(at(man, "chest", {0, 0.15f, 0})), "normal") << expected;
    }
    EXPECT_EQ(partAt(man.object().position() + Vec3{0, 1.42f, 0}), "nothing") << "ducking takes him out of the line";
}

TEST_F(SoldierTest, APlantedFootStaysPutAtAnySpeed) {
    startBattle();
    alert();
    for (const float speed : {1.3f, 2.f, 3.4f, 5.f}) {
        tuning.speed = speed;
        tuning.stopPoint = {};
        EnemySoldier& man = soldier(1, 4);
        // This leaves him a straight run of 24 m to his first waypoint, so no turn disturbs the
        // measurement.
        man.object().setPosition({-20, 0, 16});
        runFor(1);
        // In some frame of each stride the sole should stand still in the world, so its lowest
        // speed must be close to zero. If the animation did not match his pace, the foot would
        // slide in every frame. At 5 m/s the limit is 0.25 m/s.
        float slowest = unlimited;
        for (int i = 0; i < 60; ++i) {
            const Vec3 before = at(man, "foot_left", {0, -0.09f, 0.17f});
            step();
            slowest = std::min(slowest, glm::distance(before, at(man, "foot_left", {0, -0.09f, 0.17f})) / frame);
        }
        EXPECT_LT(slowest, speed * 0.05f) << speed;
    }
}

TEST_F(SoldierTest, BeforeTheAlertHeWalksThroughHisStopPoints) {
    EnemySoldier& man = soldier(1, 5);
    runFor(1);
    EXPECT_THAT(man.object().position(), IsNear(Vec3(0, 0, 16), 0.01f));
    startBattle();
    runFor(10);
    // He has walked 4 + 4 + 5 = 13 m in 10 s, which is 1.3 m/s and not the tuned 4, and has passed
    // the stop point where the same behaviour halts after an alert.
    EXPECT_THAT(man.object().position(), IsNear(Vec3(-1, 0, 12), 0.2f));
    EXPECT_EQ(damageTaken(), 0);
}

TEST_F(SoldierTest, EachBehaviourFightsInItsOwnWay) {
    struct Case {
        int behaviour;
        Vec3 endsAt;
        bool fightsOn;
    };
    // These repeat the start, the stop point and the last waypoint of the fixture's route and must
    // change with it.
    const Vec3 start{0, 0, 16}, stop{4, 0, 12}, end{-20, 0, 12};
    const Case cases[] = {{1, start, true}, {2, start, true}, {3, stop, true},  {4, end, false},  {5, stop, true},
                          {6, stop, false}, {7, stop, false}, {8, stop, false}, {9, start, true}, {10, start, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The stage flags are cleared before the next man is created, so that he too goes through
        // the start and the alert.
        battle->isGameStarted = battle->canAlert = false;
        battle->PlayerHealth = playerHealth;
        EnemySoldier& man = soldier(1, c.behaviour);
        startBattle();
        alert();
        // The longest route, 4 + 4 + 24 = 32 m, takes 8 s at 4 m/s, so everyone has arrived by
        // now.
        runFor(14);
        EXPECT_GT(damageTaken(), 0);
        EXPECT_THAT(man.object().position(), IsNear(c.endsAt, 0.2f));
        // Health is filled up again so that the second reading covers the last 10 s alone and
        // tells those who keep firing from those who have stopped.
        battle->PlayerHealth = playerHealth;
        runFor(10);
        EXPECT_EQ(damageTaken() > 0, c.fightsOn);
        man.object().destroy();
        runFor(1);
    }
}

TEST_F(SoldierTest, EveryWeaponHurtsThePlayerUnlessAWallStopsIt) {
    startBattle();
    alert();
    // With this tuning one round lands within the 3.8 s, so the damage is exactly 5 and a second
    // hit would show.
    tuning.damage = 5;
    tuning.bulletBurst = 1;
    tuning.delayTime = 3.9f;
    tuning.attackTime = 3;
    tuning.fireRate = 9;
    for (const bool walled : {false, true}) {
        // The wall is 2 m high and halfway to the player. It is added once, after the open pass,
        // and stays for all five types; the grenadier throws over it.
        if (walled) addBox("Wall", {0, 1, 8}, {10, 2, 0.3f});
        for (int type = 1; type <= 5; ++type) {
            battle->PlayerHealth = playerHealth;
            EnemySoldier& man = soldier(type, 2);
            runFor(3.8f);
            man.object().destroy();
            EXPECT_EQ(damageTaken(), !walled || type == EnemySoldier::grenadierType ? 5 : 0) << type << " " << walled;
        }
    }
}

TEST_F(SoldierTest, AGrenadeArcsOverAndSparesWhoRunsFromIt) {
    soldier(5, 2);
    startBattle();
    alert();
    ASSERT_TRUE(runUntil([] { return bool(findFirst<GernadeAI>()); }));
    const auto grenade = findFirst<GernadeAI>();
    runFor(0.8f);
    EXPECT_GT(grenade->object().position().y, 3);
    // The grenade keeps to the place where the player was when it was thrown. It comes down near
    // the origin, and 6 m is enough to escape the blast.
    player->setPosition({6, 0, 0});
    runFor(2.1f);
    EXPECT_THAT(grenade->object().position(), IsNear(Vec3(0, 0, -1), 1.f));
    runFor(0.3f);
    EXPECT_FALSE(grenade);
    EXPECT_EQ(damageTaken(), 0);
}

TEST_F(SoldierTest, DamageGrowsWithTheStageEveryElevenSeconds) {
    hub().SelectedMission = 2;
    hub().SelectedLevel = 3;
    tuning.damage = 4;
    EnemySoldier& man = soldier(1, 1);
    startBattle();
    alert();
    runFor(12);
    // The growth compounds by 18 % on this stage: 4 x 1.18 = 4.72 after the first 11 s, and 4.72 x
    // 1.18 = 5.57 after the second.
    EXPECT_NEAR(man.damage, 4.72, 0.01);
    runFor(11);
    EXPECT_NEAR(man.damage, 5.57, 0.01);
}

TEST_F(SoldierTest, TheLivingFightOnAfterAContinueAndTheDeadStayDead) {
    std::vector<Ref<EnemySoldier>> dead;
    for (int behaviour = 1; behaviour <= 9; ++behaviour) dead.emplace_back(soldier(1, behaviour));
    // They die before the battle starts, so the start, the alert and the continue each get a
    // chance to wake a dead man by mistake.
    for (const auto& man : dead) man->ApplyDamage(100, "normal", 0.3f, false);
    startBattle();
    alert();
    loseAndContinue();
    runFor(3);
    for (const auto& man : dead) EXPECT_EQ(man->enemyState, State::dead) << man->behaviourId;
    EXPECT_EQ(damageTaken(), 0);
    EXPECT_EQ(kills().listOfTask[killKind::soldier], 9);

    // A living man shows that the continue does resume the fight, so the silence above is not due
    // to a battle that stands still.
    soldier(1, 5);
    loseAndContinue();
    EXPECT_TRUE(runUntil([&] { return damageTaken() > 0; }));
}

TEST_F(SoldierTest, ACorpseFallsInOnePieceAndStopsNoShot) {
    startBattle();
    alert();
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        EnemySoldier& man = soldier(type, type);
        runFor(0.7f);
        const Vec3 stood = man.object().position();
        man.ApplyDamage(100, "normal", 0.3f, type != 2);
        runFor(3);
        // Parts from both ends of the body must lie near the ground and within 3 m of where he
        // stood, which catches limbs that sink, hang in the air or fly off.
        for (const char* part : {"hips", "head", "forearm_left", "shin_right", "weapon"}) {
            EXPECT_THAT(at(man, part).y, testing::AllOf(testing::Gt(-0.05f), testing::Lt(0.6f))) << part;
            EXPECT_THAT(at(man, part), IsNear(stood, 3.f)) << part;
        }
        // The knee must stay at its distance from the hip, or the leg has come apart.
        EXPECT_NEAR(glm::distance(at(man, "thigh_left"), at(man, "shin_left")), 0.42f, 0.05f);
        // Nothing may be left on the enemy layer, where a corpse would stop shots meant for the
        // men behind it.
        EXPECT_TRUE(overlapSphere(stood, 3, maskOf(layers::enemy)).empty());
    }
}

TEST_F(SoldierTest, ARifleDroppedAtASlantStaysOnTheGround) {
    EnemySoldier& man = soldier(1, 1);
    runFor(1);
    man.ApplyDamage(100, "normal", 0.3f, true);
    runFor(2);
    EXPECT_NEAR(at(man, "weapon").y, 0.1f, 0.2f);
}

TEST_F(SoldierTest, EachHasOneHeadAndTheyAreNotAllAlike) {
    std::set<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        int shown = 0;
        for (const auto& head : soldier(1, 1).object().get<EnemyHeadSelector>()->heads)
            if (head->isActive()) ++shown, seen.insert(head->name());
        EXPECT_EQ(shown, 1);
    }
    // A selector stuck on one or two heads fails here.
    EXPECT_GT(seen.size(), 2u);
}

TEST_F(SoldierTest, ATuningRecordSetsHimUpAndABadIdIsReported) {
    EnemySoldier& man = soldier(1, 1);
    EnemyModelMeta meta;
    // Type 4 with behaviour 6, which is one of the moving ones. The null record that follows
    // leaves both as they are.
    meta.modelMetaId = "1_4_6";
    meta.health = 70;
    man.setModelFromParams(&meta);
    man.setModelFromParams(nullptr);
    EXPECT_EQ(man.enemyBehaviour, EnemyModel::Behaviour::moving);
    EXPECT_EQ(man.health, 70);
    // One id is too short, one has a letter for a number and one has a number that is too large.
    // Each gives one error and changes nothing: the readable type 2 in the last is not taken over
    // either.
    for (const char* bad : {"1_2", "1_x_3", "1_2_40000"}) {
        meta.modelMetaId = bad;
        man.setModelFromParams(&meta);
        EXPECT_EQ(takeErrors().size(), 1u) << bad;
        EXPECT_EQ(man.typeId, 4);
    }
}

TEST_F(SoldierTest, HePointsHisGunAtAPlayerAboveOrBelowButFiresFromWhereHeDid) {
    EnemySoldier& man = soldier(1, 1);
    man.enemyAnimator->TakeAim();
    runFor(1);
    const Vec3 origin = man.fireOrigin->position();
    for (const float height : {9.f, -7.f}) {
        player->setPosition({0, height, 0});
        runFor(1);
        const Vec3 muzzle = at(man, "muzzle"), target = player->position() + worldUp;
        // A point 1 m ahead of the muzzle, less the muzzle itself, is the direction in which the
        // barrel points.
        EXPECT_THAT(at(man, "muzzle", worldForward) - muzzle, IsNear(unit(target - muzzle), 0.1f));
        EXPECT_THAT(man.fireOrigin->position(), IsNear(origin, 0.05f));

        // Looks from the player's side towards the head, starting 2 m short of it, to make sure
        // that leaning back or forward does not hide the head zone.
        const Vec3 head = at(man, "head", {0, 0.15f, 0}), way = unit(head - target);
        const auto hit = raycast({head - way * 2.f, way});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->object->get<PartDetector>()) << "his head can still be hit";
    }
}

TEST_F(SoldierTest, AnAimMarkLastsASecond) {
    EnemySoldier& man = soldier(1, 1);
    man.enemyOnTarget();
    runFor(0.9f);
    EXPECT_TRUE(man.isOntarget);
    runFor(0.2f);
    EXPECT_FALSE(man.isOntarget);
}

TEST_F(SoldierTest, ABodyTakesOneOfTheTexturesOnlyWhenAskedTo) {
    const Picture cloth = Picture::blank(2, 2);
    for (const bool asked : {false, true}) {
        // He is created switched off because the looks are chosen when he wakes, and the fields
        // must be set by then. With one texture in the list the choice is certain.
        SceneObject& body = instantiateInactive(findTemplate("EnemyModels/1/1"));
        EnemyHeadSelector& looks = *body.get<EnemyHeadSelector>();
        looks.isTextureChange = asked;
        looks.bodyTextures = {cloth};
        body.setActive(true);
        for (const auto& vest : looks.bodies) EXPECT_EQ(vest->get<MeshRenderer>()->material.picture == cloth, asked);
    }
}

} // namespace
} // namespace redoubt
