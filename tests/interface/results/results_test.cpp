/*
 * Plays battles to their end and checks the continue offer, the failed screen and the complete
 * screen: what they cost, what they pay and whether their texts fit. Losing leads from the offer
 * to the failed screen once the offer runs out, so die and waitFor bring a test to the right point
 * before it presses or reads anything.
 */
#include "battle/control/score_manager.h"
#include "interface/display_test.h"
#include "interface/popups/briefing.h"
#include "interface/popups/tutorial.h"
#include "interface/results/continue_offer.h"
#include "interface/results/result_screens.h"
#include "platform/ui/localisation.h"

namespace redoubt {
namespace {

class Results : public DisplayTest {
protected:
    // Returns once the continue offer can be answered. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void die() {
        battle().SetPlayersHealth(1000);
        ASSERT_TRUE(runUntil([] { return canPress("Give up"); }));
        runFor(0.3f);
    }

    // Allows up to 15 seconds for the control, then one more for the screen to settle.
    void waitFor(const char* control) {
        ASSERT_TRUE(runUntil([&] { return canPress(control); }, 15)) << control;
        runFor(1);
    }

    /// Every text on show fits, in every language and on the narrowest screen as on the widest.
    void expectReadable(const char* screenName) {
        // English comes last, as does 1280 by 720 below. Both stay set on return, so the steps
        // that follow run under them.
        for (const char* language : {"Chinese", "French", "Russian", "German", "Korean", "Indonesian", "Japanese",
                                     "Dutch", "Italian", "Turkish", "Spanish", "English"}) {
            localisation().switchTo(language);
            // The shapes run from 4:3, about 1.33, to 2520 by 1080, about 2.33, with 16:9 last.
            for (const glm::ivec2& size : {glm::ivec2(1024, 768), {2520, 1080}, {1280, 720}}) {
                screen().size = size;
                EXPECT_THAT(textFaults(), testing::IsEmpty()) << screenName << " in " << language << " at " << size.x;
            }
        }
    }
};

TEST_F(Results, AContinueCostsExactlyFiveHundred) {
    startBattle();
    // One short of the price, so the press brings up the notice and the battle stays lost.
    setCash(499);
    die();
    press("Pay to continue");
    EXPECT_TRUE(findByName("NotEnoughCashUI"));
    EXPECT_TRUE(battle().isGameOver);

    setCash(500);
    RetryUIController::Instance()->retryPressed();
    step(2);
    // Exactly the price is taken, 500 - 500 = 0, and the battle takes the pointer back.
    EXPECT_EQ(wallet().GetTotalCashCount(), 0);
    EXPECT_TRUE(battle().isRunning());
    EXPECT_TRUE(input().pointerCaptured());
    die();
    // A second death must open a fresh offer without the notice from the first.
    EXPECT_FALSE(findByName("NotEnoughCashUI"));
}

TEST_F(Results, AVideoRevivesOnlyWhileTheOfferIsOpen) {
    startBattle();
    die();
    press("Watch video");
    ASSERT_TRUE(host.finishVideo());
    step();
    EXPECT_TRUE(battle().isRunning());

    // The balance is read after the first revival, so that the late video below can be shown to
    // pay nothing.
    const int cash = wallet().GetTotalCashCount();
    die();
    press("Watch video");
    waitFor("Failed/Replay");
    // The host still delivers the result, but the offer has already given way to the failed
    // screen, so the player is not revived.
    ASSERT_TRUE(host.finishVideo());
    EXPECT_TRUE(battle().isGameOver);
    EXPECT_EQ(wallet().GetTotalCashCount(), cash);
    EXPECT_EQ(prefs().getInt("failedGiftCount1"), 1);
    EXPECT_TRUE(isShown("The terrorists are strong enough, fight with some plan!!"));
}

TEST_F(Results, TheFailedScreenPaysForAWatchedVideoAndSaysWhenThereIsNone) {
    startBattle();
    setCash(0);
    // With 2 stored before the screen opens a gift is due, and the first check uses it up, so the
    // second returns false.
    prefs().setInt("failedGiftCount1", 2);
    display().ShowLevelFailedUI();
    LevelFailedUI& failed = *findFirst<LevelFailedUI>();
    EXPECT_TRUE(failed.checkToGiveGift());
    EXPECT_FALSE(failed.checkToGiveGift());
    failed.WatchVideo();
    EXPECT_TRUE(isShown("Video Not Available !!!"));
    failed.OnFinished(0);
    EXPECT_EQ(wallet().GetTotalCashCount(), 300);
    EXPECT_TRUE(isShown("300"));
}

TEST_F(Results, AWinPaysItsThreeLinesOnceAndNextActsOnce) {
    startBattle();
    setCash(0);
    // The fraction is there to be dropped: twice 57.25 is 114.5, and the win pays 114 for it.
    battle().PlayerHealth = 57.25f;
    display().ShowLevelCompleteUI();
    LevelCompleteUIController& complete = *findFirst<LevelCompleteUIController>();
    // The results stay hidden through the opening, which is still running at 5.6 seconds.
    runFor(5.6f);
    EXPECT_FALSE(complete.completeRoot->isActive());
    waitFor("Complete/Next");

    // The head shot bonus varies, so the test reads it from the label, accepts multiples of ten
    // from 40 to 190 and uses it in the expected total.
    const int headShots = std::stoi(complete.headShotLbl->text());
    EXPECT_TRUE(headShots >= 40 && headShots <= 190 && headShots % 10 == 0);
    EXPECT_EQ(wallet().GetTotalCashCount(), hub().scoreManager->totalCashEarned + headShots + 114);
    EXPECT_TRUE(isShown(std::to_string(wallet().GetTotalCashCount())));
    EXPECT_EQ(hub().getUnlockedLevels(), 2);
    complete.Next();
    // The second call must do nothing, or the selected level would move on to 3.
    complete.Next();
    EXPECT_EQ(hub().SelectedLevel, 2);
}

TEST_F(Results, NextAfterTheLastStageLeavesForTheMenuWithThatStageSelected) {
    startBattle();
    // There is no stage after the fifth, so Next opens the menu and leaves the level at 5 rather
    // than 6.
    hub().SelectedLevel = 5;
    display().ShowLevelCompleteUI();
    waitFor("Complete/Next");
    press("Complete/Next");
    EXPECT_EQ(scenes().active().name(), "MainMenuNew");
    EXPECT_EQ(hub().SelectedLevel, 5);
}

TEST_F(Results, EveryScreenOfABattleIsReadableInEveryLanguage) {
    reachBriefing();
    findFirst<LevelDescriptionPanel>()->setDescription("Location Cleared");
    runFor(4);
    expectReadable("briefing");
    press("Briefing/Start");
    // The pages are switched on one at a time by hand, so each is measured alone.
    for (const auto& page : findFirst<TutorialUIController>()->steps) {
        page->setActive(true);
        expectReadable("tutorial");
        page->setActive(false);
    }
    display().showShotTypeText("Shooting the human body !!!");
    display().ShowDangerAlert();
    runFor(0.5f);
    for (const auto& panel : display().allControllersUI) panel->setActive(true);
    for (const auto& panel : {display().loading, display().introPanel, display().pauseUI, display().storePopUpUI}) {
        panel->setActive(true);
        expectReadable(panel->name().c_str());
        panel->setActive(false);
    }
    die();
    expectReadable("continue");
    waitFor("Failed/Replay");
    display().ShowLevelCompleteUI();
    // Three seconds falls within the opening, before the results themselves appear, so the failed
    // screen is measured together with it.
    runFor(3);
    expectReadable("failed, and the opening of complete");
    waitFor("Complete/Next");
    expectReadable("complete");
}

} // namespace
} // namespace redoubt
