/*
 * Plays whole battles through the real scene, from briefing to the closing panels, and checks
 * victory, defeat, continuing, armour and rewards. Most tests open a small stage with two soldiers
 * who do no damage, so health changes only when the test itself calls for it. Panels arrive with a
 * delay, so buttons are awaited before they are pressed. The wallet and the saved unlocks are read
 * back to see what a result really paid.
 */
#include "battle/control/score_manager.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "battle/stage/designer_missions.h"
#include "battle/stage/level_organiser.h"
#include "battle/stage/special_task_object.h"
#include "economy/wallet/store_manager.h"
#include "foundation/catalogue/mission_reader.h"
#include "foundation/game_controller.h"
#include "interface/hud/ui_controller.h"
#include "platform/host/host.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Two harmless soldiers, well away from the crosshair.
const std::string twoSoldiers = R"(
tuning: {rifleman: {damage: 0}}
locations: [{soldiers: [{units: [{kind: rifleman, at: [20, -5]}, {kind: rifleman, at: [24, -5]}]}]}])";

class BattleFlow : public BattleTest {
protected:
    // twoSoldiers begins with a line break, so a setting such as "time: 3" passed in front of it
    // becomes a line of its own.
    void fight(const std::string& more = {}) {
        openStage(more + twoSoldiers);
        beginBattle();
    }

    // Waits for the control to become pressable; the panels do not open in the same frame as the
    // result.
    bool offered(std::string_view control, float within = 15) {
        return runUntil([control] { return canPress(control); }, within);
    }

    static int cash() { return hub().storeManager->GetTotalCashCount(); }
};

TEST(BattleClock, ReadsMinutesAndSeconds) {
    // Fractions are cut off, not rounded, so 7.9 reads as 07, and a time below zero reads as zero.
    const std::pair<float, std::string_view> readings[] = {{0, "00 : 00"},  {7.9f, "00 : 07"}, {42, " 00 : 42"},
                                                           {65, "01 : 05"}, {600, "10 : 00"},  {-3, "00 : 00"}};
    for (const auto& [time, text] : readings) EXPECT_EQ(GameSceneController::getTimeString(time), text);
}

TEST_F(BattleFlow, VictoryPaysOnceUnlocksTheNextStageAndCanBeReplayed) {
    fight();
    // The argument is the damage to take, not the new health: 15 on a full 100 leaves 85.
    battle().SetPlayersHealth(30);
    kill();
    EXPECT_TRUE(battle().isGameCompleted);
    // Far more than the health left, to show that a won battle can no longer be lost.
    battle().SetPlayersHealth(500);
    ASSERT_TRUE(offered("Complete/Replay", 20));

    // Takes off the stage's own cash and 140; what remains varies from run to run, so only its
    // range is checked.
    const int earned = cash() - stagePlans().front().cash - 2 * 70;
    EXPECT_TRUE(earned >= 40 && earned <= 190) << earned;
    EXPECT_EQ(hub().storeManager->GetTotalXPCount(), stagePlans().front().experience);
    EXPECT_EQ(prefs().getString("unlockedMissions"), "1_2");

    runFor(1); // The buttons are still bouncing in.
    press("Complete/Replay");
    awaitBriefing();
    EXPECT_THAT(livingEnemies(), SizeIs(2));
    EXPECT_EQ(battle().PlayerHealth, 100);
}

TEST_F(BattleFlow, EveryStageIsWonWithItsKillCounterAtTheTotalItStandsAgainst) {
    for (int mission = 1; mission <= GameController::totalMissions; ++mission) {
        for (int stage = 1; stage <= hub().totalLevels; ++stage) {
            SCOPED_TRACE(format("stage {}-{}", mission, stage));
            openStage(mission, stage);
            beginBattle();
            // Called again and again by runUntil, and acts each time: it kills whoever is alive by
            // then, breaks the objectives and refills the health, so enemies who arrive later are
            // dealt with too.
            const auto won = [&] {
                kill();
                for (const auto& objective : findAll<SpecialTaskObject>()) objective->ApplyDamage(1e6f);
                battle().RefillHealth();
                return battle().isGameCompleted;
            };
            ASSERT_TRUE(runUntil(won, 200));
            const UIController& display = *findFirst<UIController>();
            // The total's label carries the slash and two spaces, so the count is given the same
            // form before comparing.
            EXPECT_EQ(format("/  {}", display.levelProgressCount->text()), display.LevelProgressTotalCount->text());
        }
    }
}

TEST_F(BattleFlow, DefeatByHealthStandsAgainstALateKillUntilThePlayerPaysToGoOn) {
    fight();
    hub().storeManager->addCash(500);
    battle().SetPlayersHealth(100);
    // A second fatal hit on a player who is already down must not disturb the defeat.
    battle().SetPlayersHealth(100);
    kill();
    EXPECT_FALSE(battle().isGameCompleted);

    ASSERT_TRUE(offered("Pay to continue"));
    press("Pay to continue");
    // The wallet held just the 500 added above, so continuing costs all of it.
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(battle().PlayerHealth, 100);
    EXPECT_TRUE(battle().isGameCompleted) << "the kills made meanwhile count";
}

TEST_F(BattleFlow, DefeatByTimeIsContinuedByAVideoForAHundredSecondsAndThenDeclined) {
    fight("time: 3");
    battle().SetPlayersHealth(10);
    ASSERT_TRUE(offered("Watch video"));
    EXPECT_TRUE(isShown("Times Up !!!"));
    press("Watch video");
    // Stands in for the platform's report about the video, sent to the object that receives such
    // messages.
    findByName(Host::receiverName)->send("VideoHandleAds", "2");
    step();
    EXPECT_TRUE(battle().isRunning());
    EXPECT_NEAR(battle().remainingTime, 100, 0.5f);
    // Continuing after a timeout adds time but no health, so the 10 lost earlier stay lost.
    EXPECT_EQ(battle().PlayerHealth, 90);

    // The limit has to exceed the 100 seconds just granted, since the offer returns only when they
    // have run out.
    ASSERT_TRUE(offered("Give up", 110));
    press("Give up");
    ASSERT_TRUE(offered("Failed/Replay"));
    EXPECT_TRUE(isShown("You run out of Time!!"));
    EXPECT_EQ(cash(), 0);
    EXPECT_EQ(prefs().getString("unlockedMissions"), "1_1");
}

TEST_F(BattleFlow, TheOtherWaysOfLosingOfferNoContinue) {
    fight();
    battle().GameOver1();
    // Time enough for a wrong offer to show itself before its absence is checked.
    step(5);
    EXPECT_FALSE(canPress("Give up"));
    EXPECT_TRUE(offered("Failed/Replay"));
}

TEST_F(BattleFlow, NothingHurtsBeforeTheStartAndArmourTakesAWholeHit) {
    openStage(twoSoldiers);
    // Falls before the start, so it must leave no trace in the 100 expected below.
    battle().SetPlayersHealth(50);
    beginBattle();
    battle().isArmourSelected = true;
    battle().SetPlayersHealth(80);
    // This hit breaks the armour, and what the armour could not absorb is dropped instead of
    // reaching the health. The 15 after it meets no armour and counts in full.
    battle().SetPlayersHealth(50);
    EXPECT_EQ(battle().PlayerHealth, 100);
    battle().SetPlayersHealth(15);
    EXPECT_EQ(battle().PlayerHealth, 85);
}

TEST_F(BattleFlow, EachArmourTakesTheStrengthThatTheStoreNamesAndItsBarStartsFull) {
    for (int armour = 0; armour < 4; ++armour) {
        SCOPED_TRACE(armour);
        fight();
        StoreManager& wallet = *hub().storeManager;
        // Guards the indexing below, where the loop counts to four.
        ASSERT_EQ(wallet.armourPackItemCount.size(), 4u);
        const auto strength = float(wallet.armourPackItemCount[armour]);
        wallet.setArmourPurchased(armour);
        wallet.SetSelectedArmour(armour);
        UIController& display = *findFirst<UIController>();
        display.ButtonClicks("ArmourPressed");
        EXPECT_EQ(display.playerArmourSlider->fill(), 1);

        // One point short of breaking: at a strength of 50, a hit of 49 leaves the bar at 1/50,
        // and the next single point ends the armour with the health untouched.
        battle().SetPlayersHealth(strength - 1);
        EXPECT_TRUE(battle().isArmourSelected);
        EXPECT_FLOAT_EQ(display.playerArmourSlider->fill(), 1 / strength);
        battle().SetPlayersHealth(1);
        EXPECT_FALSE(battle().isArmourSelected);
        EXPECT_EQ(battle().PlayerHealth, 100);
    }
}

TEST_F(BattleFlow, AnIntroEndsByItselfAndASecondSkipDoesNotReopenTheBriefing) {
    fight("intro: {camera: [[-40, 9, -60], [-40, 9, -20]], lookAt: [-40, 0]}");
    // beginBattle() had to sit through the intro, so this much time shows that it ran to its end
    // without a skip.
    EXPECT_GT(timeSinceSceneLoad(), 12);
    findFirst<UIController>()->ButtonClicks("SkipIntro");
    runFor(3);
    EXPECT_FALSE(canPress("Close briefing"));
    EXPECT_FALSE(findByName("Intro"));
}

TEST_F(BattleFlow, AStageThatDoesNotExistReturnsToTheMenu) {
    hub().SelectedLevel = 6;
    scenes().load("GamePlayFPSMain");
    step(3);
    // Taking the errors also asserts that this is the only one logged.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no stage 6")));
    EXPECT_EQ(scenes().active().name(), "MainMenuNew");
}

TEST_F(BattleFlow, TheDesignersRewardWinsOverTheCataloguesAndAShortListPaysZero) {
    auto& score = spawn<ScoreManager>();
    // Gives gold and cash but no experience, so the 99 set next must be overwritten with 0.
    MissionReader::Instance().ReadFromResources(R"({"Mission1": {"Stages": [{"Bonus": {"gold": 1, "cash": 2}}]}})");
    score.totalXP = 99;
    score.SetScores(killKind::soldier);
    score.SetScores(killKind::helicopter);
    score.SetScores(killKind::objective);
    score.calculateScores();
    EXPECT_THAT((std::array{score.totalScore, score.totalCoinsEarned, score.totalCashEarned, score.totalXP}),
                ElementsAre(200, 1, 2, 0));

    // The designer's figures are cash, coins and experience in that order, hence 20 coins before
    // 10 cash below. The score is 0 this time, as the kills were already counted by the first
    // call.
    spawn<QzGameDataLoaderInspector>().mission = {{{{"", {10, 20, 30}}}}};
    score.calculateScores();
    EXPECT_THAT((std::array{score.totalScore, score.totalCoinsEarned, score.totalCashEarned, score.totalXP}),
                ElementsAre(0, 20, 10, 30));

    // The points per kill depend on the chosen mission and stage, so both are set before the call.
    hub().SelectedMission = 3;
    hub().SelectedLevel = 7;
    score.SetScoresAccordingToLevel();
    EXPECT_THAT((std::array{score.enemyPoints, score.tankPoints, score.heliPoints}), ElementsAre(68, 80, 100));
}

} // namespace
} // namespace redoubt
