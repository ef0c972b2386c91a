/*
 * Checks how animals wander, flee, hunt, bite and die, with real navigation and simulated time.
 * Each test places its animals on one shared pasture, starts the battle where behaviour depends on
 * it, and runs time forward until a state is reached or a limit passes. Many checks come in pairs
 * just before and just after a moment, which pins a delay without reading any timer, so changed
 * timings in the animals show up here first.
 */
#include "battle/animals/animal_controller.h"
#include "content/enemies/placed_enemies.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "economy/achievements/achievements_manager.h"
#include "economy/daily/daily_task_manager.h"
#include "foundation/game_controller.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "support/proving_ground.h"

namespace redoubt {
namespace {

using State = CommonAnimalModel::State;

class AnimalTest : public ProvingGround {
protected:
    // The mesh is made from the scenery layer and spans -45 to 45 on x and z. Points outside it,
    // such as z = -150 in a later test, cannot be walked to.
    AnimalTest() { createObject("Pasture").add<NavMesh>(Bounds{{-45, -2, -45}, {45, 6, 45}}, maskOf(layers::scenery)); }

    /// It sets out for a point 8 m further along x.
    AnimalController& animal(const std::string& species, Vec3 position) {
        return *place(position, [&](SceneObject& root) {
                    buildAnimal(root, species, position + Vec3(8, 0, 0));
                }).get<AnimalController>();
    }

    static float gap(const Component& a, const SceneObject& b) {
        return glm::distance(a.object().position(), b.position());
    }
    // False means that the limit ran out, so a tight limit also tests how soon the state comes.
    bool reaches(const AnimalController& beast, State state, float limit = 30) {
        return runUntil([&] { return beast.animalState == state; }, limit);
    }
};

TEST_F(AnimalTest, ItWaitsForTheStartThenWandersRestsAndFleesFromNoise) {
    AnimalController& goat = animal("goat", {0, 0, 20});
    runFor(2);
    EXPECT_THAT(goat.object().position(), IsNear(Vec3(0, 0, 20), 0.01f));
    startBattle();
    ASSERT_TRUE(reaches(goat, State::idle));
    // The goal was x = 8, so it counts as arrived about 5 m short of it.
    EXPECT_THAT(goat.object().position(), IsNear(Vec3(3, 0, 20), 0.5f));
    ASSERT_TRUE(reaches(goat, State::walking, 6.1f));
    EXPECT_GT(glm::distance(goat.DestinationPos, goat.object().position()), 30);

    const Vec3 startled = goat.object().position();
    alert();
    runFor(3);
    // More than 12 m in 3 seconds, an average above 4 m a second.
    EXPECT_GT(glm::distance(goat.object().position(), startled), 12);
    EXPECT_TRUE(reaches(goat, State::idle, 15));
}

TEST_F(AnimalTest, ABoarRunsRightUpToThePlayerAndBites) {
    AnimalController& boar = animal("boar", {0, 0, 35});
    startBattle();
    runFor(13.5f);
    EXPECT_FALSE(boar.isAlerted);
    ASSERT_TRUE(runUntil([&] { return damageTaken() > 0; }, 20));
    // Time stands at the first bite here. No second one after 3.4 seconds but one by 3.7 fixes the
    // pause between bites.
    runFor(3.4f);
    EXPECT_EQ(damageTaken(), 22);
    EXPECT_NEAR(gap(boar, *player), boar.reach, 0.2f);
    runFor(0.3f);
    EXPECT_EQ(damageTaken(), 44);

    loseAndContinue();
    // Continuing after a defeat gives the player a respite: still no bite at 7.5 seconds, one more
    // by 8.5.
    runFor(7.5f);
    EXPECT_EQ(damageTaken(), 44);
    runFor(1);
    EXPECT_EQ(damageTaken(), 66);
}

TEST_F(AnimalTest, AWolfKillsAGrazerAndLeavesItsCorpseAndOtherPredatorsAlone) {
    // Disabled, the bear cannot act, but it is still there to be wrongly chosen as prey.
    animal("bear", {-30, 0, -30}).setEnabled(false);
    AnimalController& wolf = animal("wolf", {-20, 0, 20});
    const Ref<AnimalController> goat = animal("goat", {10, 0, 20});
    startBattle();
    ASSERT_TRUE(reaches(wolf, State::followingAnimal, 13.2f));
    EXPECT_EQ(wolf.targetAnimal, goat);
    EXPECT_EQ(battle->animalInDangerCount, 1);
    ASSERT_TRUE(reaches(wolf, State::attacking));
    // The goat must live at 5.9 seconds and be dead at 6.1, so the kill falls about 6 seconds into
    // the attack.
    runFor(5.9f);
    EXPECT_NEAR(gap(wolf, goat->object()), wolf.reach, 0.2f);
    EXPECT_FALSE(goat->hasDied());
    runFor(0.2f);
    EXPECT_TRUE(goat->hasDied());
    EXPECT_EQ(battle->animalInDangerCount, 0);

    // Puts the last attack 20 seconds further back, so that a wait counted from it cannot be what
    // keeps the wolf from a new target.
    wolf.lastAttackTime -= 20;
    runFor(7.5f);
    EXPECT_FALSE(wolf.targetAnimal);
    runFor(0.6f);
    // The Ref reads as empty once the corpse has been removed, a little over 8 seconds after the
    // death.
    EXPECT_FALSE(goat);
}

TEST_F(AnimalTest, ShootingEitherOfThemEndsTheHunt) {
    startBattle();
    for (const bool shootWolf : {true, false}) {
        AnimalController &wolf = animal("wolf", {-10, 0, 20}), &deer = animal("deer", {0, 0, 20});
        ASSERT_TRUE(reaches(wolf, State::attacking, 60));
        AnimalController& survivor = shootWolf ? deer : wolf;
        (shootWolf ? wolf : deer).ApplyDamage(100, "body");
        EXPECT_EQ(battle->animalInDangerCount, 0);
        EXPECT_TRUE(reaches(survivor, State::walking, 7));
        // Removes the survivor, so that the second round has only its own pair to hunt or be
        // hunted.
        survivor.object().destroy();
    }
}

TEST_F(AnimalTest, EverySpeciesCanBeShotInTheBodyAndTheHead) {
    int headKills = 0;
    for (const std::string& species : animalSpecies()) {
        SCOPED_TRACE(species);
        AnimalController& beast = animal(species, {0, 0, 10});
        const float whole = beast.health;
        const auto shoot = [&](const char* part) {
            // The shot starts 4 units along x from the part and flies back at it, so it has to
            // meet the part's real collider.
            instantiate(projectiles::pulse(), beast.object().findChild(part)->position() + Vec3(4, 0, 0),
                        lookRotation(-worldRight));
            runFor(0.5f);
        };
        step();
        shoot("body");
        EXPECT_LT(beast.health, whole);

        // With 1 health left, any hit on the head kills, whatever the species can bear.
        beast.health = 1;
        shoot("Head zone");
        EXPECT_TRUE(beast.hasDied());
        // Adds 1 only for the hunted species, so the head shot total must stay unchanged for the
        // others.
        headKills += beast.animalID == CommonAnimalModel::huntedSpecies;
        EXPECT_EQ(battle->totalHeadShots, headKills);
        // Gives the corpse time to go before the next species is placed on the same spot.
        runFor(8);
    }
    EXPECT_EQ(headKills, 1);
}

TEST_F(AnimalTest, AnAttackerWhoseAlertHasLapsedMustCatchUpBeforeItBitesAgain) {
    AnimalController& boar = animal("boar", {0, 0, 20});
    startBattle();
    alert();
    ASSERT_TRUE(reaches(boar, State::attacking));
    runFor(10);
    player->setPosition({0, 0, -150});
    // Lets a bite that was already due land before the total is taken. The 8 seconds after it are
    // longer than the pause between bites, so an attacker still biting from afar would be caught.
    runFor(3.1f);
    const float taken = damageTaken();
    runFor(8);
    EXPECT_EQ(damageTaken(), taken);
}

TEST_F(AnimalTest, OneSetUpToAttackBothGoesForThePlayerAndStopsAtSeventeen) {
    AnimalController& beast = animal("goat", {0, 0, 40});
    // A copy of the goat's own data, so that only the identifier and the health differ.
    AnimalModelMeta meta = beast.refModelMeta;
    meta.modelMetaId = "4_1_3";
    meta.health = 250;
    beast.setInitials(meta, {0, 0, 42}, 2);
    EXPECT_EQ(beast.health, 250);
    startBattle();
    alert();
    ASSERT_TRUE(reaches(beast, State::attacking));
    EXPECT_NEAR(glm::distance(beast.object().position(), beast.playerPos), 17, 1);
}

TEST_F(AnimalTest, OnlyTheHuntedSpeciesCountsTowardGoalsAndAnyHeadKillDoes) {
    const auto progress = [](int type) { return hub().achievementManager->getModelWithType(type)->getProgress(); };
    TaskModel& task = hub().taskManager->getCurrentDayModel()->dailyTaskModelsList.at(0);
    task.type = TaskType::animalHunted;
    task.totalSteps = 5;
    // The goat's head kill counts as a head shot but not as a hunt, and the deer's body kill the
    // other way round, so both end at 1.
    animal("goat", {0, 0, 10}).ApplyDamage(1000, "Head");
    EXPECT_EQ(progress(AchievementType::animalHunted), 0);
    animal("deer", {5, 0, 10}).ApplyDamage(1000, "body");
    EXPECT_EQ(progress(AchievementType::animalHunted), 1);
    EXPECT_EQ(progress(AchievementType::animalHeadShot), 1);
    EXPECT_EQ(task.getProgress(), 1);
}

TEST_F(AnimalTest, ItsBodyFollowsASlopeWhileItsRootStaysUpright) {
    addBox("Hillside", {0, 10, 60}, {20, 0.02f, 20}, {-20, 0, 0});
    AnimalController& goat = animal("goat", {0, 10, 60});
    // With agent and controller off, nothing walks the animal away while its body settles on the
    // slope.
    goat.agent->setEnabled(false);
    goat.setEnabled(false);
    runFor(1.5f);
    // Measured as a difference from 0, so that an angle stored as 340 also reads as -20.
    EXPECT_NEAR(angleDifference(0, goat.object().findChild("stance")->angles().x), -20, 1);
    EXPECT_THAT(goat.object().up(), IsNear(worldUp, 0.001f));
}

} // namespace
} // namespace redoubt
