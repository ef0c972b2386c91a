/*
 * Drives the menu scene as a player would, by pressing named controls and keys, and checks which
 * screen is up, what the save keeps and what the host is told. Most tests begin with openMenu,
 * which restarts on the same save and ends on the main menu; show then jumps straight to a screen,
 * and shown reads back the current one. Screens change over frames and simulated seconds, so the
 * waits between a press and its check are part of each test.
 */
#include "content/game.h"
#include "content/menus/menu_scene.h"
#include "content/services.h"
#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "interface/menus/main_menu.h"
#include "interface/menus/rate_us.h"
#include "interface/menus/screen_switcher.h"
#include "interface/menus/settings_screen.h"
#include "interface/menus/stage_selection.h"
#include "interface/menus/top_bar.h"
#include "platform/audio/audio.h"
#include "platform/render/picture.h"
#include "platform/storage/preferences.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/localisation.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/recording_host.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

using testing::Contains;
using testing::IsEmpty;

// WithHost comes first among the bases, so it is built before RuntimeTest and destroyed after it.
// That order matters because openMenu hands the run a pointer to the host.
class MenusTest : protected WithHost, public RuntimeTest {
protected:
    /// Starts a new run on the same save, at the main menu.
    void openMenu(const char* progress = nullptr) {
        // The host is put into the options before the restart, so that the new run starts with it.
        options.host = &host;
        restart();
        // Progress is written after the restart and before the game is installed, so the game
        // finds it in place. Null leaves the save alone, which is how a second openMenu shows what
        // outlasted the first run. "2_3" means unlocked up to the third stage of mission 2.
        if (progress) prefs().setString("unlockedMissions", progress);
        installGame();
        // An empty scene takes the place of the battle; the tests only ask whether its name became
        // the active one.
        scenes().add("GamePlayFPSMain", [](Scene&) {});
        openScene([](Scene& scene) {
            addServices(scene);
            addMenus(scene);
        });
        runFor(2); // The daily bonus may offer itself.
        // Whatever screen the wait ended on, every test starts from the main menu.
        show(MenuScreen::mainMenu);
    }

    // Sets the screen without any button, so it also reaches screens that the current one has no
    // way to. The two frames let the change take effect before a test presses anything.
    void show(int screen) {
        showMenuScreen(screen);
        step(2);
    }

    // Needs an open menu scene, since the handler is used without a check for null.
    static int shown() { return findFirst<UIScreensHandler>()->screenId; }
    /// A picture that only the cache of loaded pictures holds.
    static std::weak_ptr<const Picture::Pixels> unheldPicture() { return Picture("hud/scope").pixels(); }
    // The count turns into a bool, so one or more sounds of that name give true.
    static bool isMusicPlaying() {
        return std::ranges::count(audio().sounding(), "music/menu", &Audio::Sounding::name);
    }
};

// The Ref to the previous handler turns false once that handler is destroyed, so each call proves
// that the load replaced the old menu. The first call passes because the Ref starts empty, and the
// lambda is mutable because it stores the new handler for the next call.
TEST_F(MenusTest, TheSceneOpensUnderEachOfItsNamesOverItsBackdrop) {
    installGame();
    auto expectNewMenu = [&, last = Ref<UIScreensHandler>()]() mutable {
        step(2);
        EXPECT_FALSE(last);
        last = findFirst<UIScreensHandler>();
        EXPECT_TRUE(last && findByTag("MainCamera") && isMusicPlaying());
    };
    scenes().load("MainMenuNew");
    expectNewMenu();
    scenes().load("MainMenu");
    expectNewMenu();
    scenes().load(1);
    expectNewMenu();
}

// With nothing unlocked yet, Play skips the stage selection and goes by way of the loading screen
// to the battle within 1.1 seconds. Once "1_2" is unlocked, the S key opens the stage selection
// instead.
TEST_F(MenusTest, PlayGoesStraightToTheFirstBattleAndLaterThroughTheStages) {
    openMenu();
    press("Play");
    EXPECT_EQ(shown(), MenuScreen::loading);
    EXPECT_FALSE(canPress("Back"));
    runFor(1.1f);
    EXPECT_EQ(scenes().active().name(), "GamePlayFPSMain");

    openMenu("1_2");
    pressKey(Key::S);
    EXPECT_EQ(shown(), MenuScreen::stageSelection);
}

TEST_F(MenusTest, EveryButtonOpensItsScreenAndBackAndEscapeFollowTheirMaps) {
    using enum MenuScreen::Id;
    // Each row holds a button, the screen it opens, and where Back and Escape lead from there. The
    // two differ for Missions, where Back returns to the main menu but Escape goes on to the
    // store, and for Weapons, where Escape stays put.
    const struct {
        const char* button;
        int screen, back, escape;
    } ways[] = {{"Missions", missionSelection, mainMenu, store}, {"Play", stageSelection, mainMenu, mainMenu},
                {"Settings", settings, mainMenu, mainMenu},      {"Exit", exit, mainMenu, mainMenu},
                {"Weapons", weaponShop, mainMenu, weaponShop},   {"Prize wheel", prizeWheel, mainMenu, mainMenu},
                {"Tasks", dailyTasks, mainMenu, mainMenu},       {"Daily bonus", dailyBonus, mainMenu, mainMenu}};
    openMenu("1_2");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.button);
        show(mainMenu);
        press(way.button);
        EXPECT_EQ(shown(), way.screen);
        press("Top bar/Back");
        EXPECT_EQ(shown(), way.back);
        // Back has already left the screen, so it is shown again before Escape is tried.
        show(way.screen);
        pressKey(Key::Escape);
        EXPECT_EQ(shown(), way.escape);
    }
    // The store's Back leads to the stage selection, not to the main menu. Its Escape is covered
    // by the chain in the next test.
    show(mainMenu);
    press("Store");
    EXPECT_EQ(shown(), store);
    press("Top bar/Back");
    EXPECT_EQ(shown(), stageSelection);
}

// Follows the whole chain from the mission selection to the exit screen. Three rounds show that no
// round leaves anything behind that changes the next one.
TEST_F(MenusTest, EachPressOfEscapeMovesOneScreenTheSameEveryTime) {
    using enum MenuScreen::Id;
    openMenu("1_2");
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        show(missionSelection);
        for (const int next : {store, stageSelection, mainMenu, exit}) {
            pressKey(Key::Escape);
            EXPECT_EQ(shown(), next);
        }
    }
}

TEST_F(MenusTest, NoWayThroughTheMenusStartsALockedStage) {
    // Only the first stage of mission 2 is open, so the leftover level 5 combined with mission 2
    // would name the locked stage 2-5.
    openMenu("2_1");
    hub().SelectedLevel = 5; // as "Next" leaves it after the first mission is won
    press("Missions");
    press("Mission 2");
    press("Stage selection/Missions");
    pressKey(Key::Escape);
    ASSERT_EQ(shown(), MenuScreen::store);
    press("To battle");
    EXPECT_EQ(shown(), MenuScreen::stageSelection) << "the player chooses a stage first";
    // A permitted start needs about 1.1 seconds, so after 2.5 a battle begun by mistake would be
    // active.
    runFor(2.5f);
    EXPECT_NE(scenes().active().name(), "GamePlayFPSMain");

    press("Stage 2-1");
    press("Briefing/Next");
    press("To battle");
    EXPECT_EQ(shown(), MenuScreen::loading);
    runFor(1.1f);
    EXPECT_EQ(scenes().active().name(), "GamePlayFPSMain");
    // The battle takes the stage the player pressed, 2-1, and not the level 5 set at the start.
    EXPECT_EQ(std::pair(hub().SelectedMission, hub().SelectedLevel), std::pair(2, 1));
}

TEST_F(MenusTest, NoLetsGoOfUnusedPicturesAndLeavesTheExitScreenUsableAndYesQuits) {
    openMenu();
    pressKey(Key::Escape);
    // The weak pointer does not keep the picture alive, so it expires as soon as "No" makes the
    // cache drop what nobody else holds.
    const auto unheld = unheldPicture();
    press("No");
    EXPECT_TRUE(unheld.expired());
    // The exit screen is opened a second time to show that answering "No" did not leave it
    // unusable.
    runFor(1);
    press("Exit");
    runFor(0.7f);
    EXPECT_TRUE(isShown("Are you sure, you want to quit!!"));
    EXPECT_FALSE(runtime().isQuitRequested());
    press("Yes");
    EXPECT_TRUE(runtime().isQuitRequested());
}

TEST_F(MenusTest, OnlyUnlockedMissionsAndStagesCanBeChosen) {
    openMenu("2_3");
    press("Missions");
    press("Mission 3");
    EXPECT_EQ(shown(), MenuScreen::missionSelection);
    press("Mission 2");
    EXPECT_FALSE(canPress("Stage 2-1")) << "the maps are revealed one after another";
    // Waits until every map is revealed, since stages cannot be pressed before that.
    runFor(2.5f);
    std::string locks;
    // Builds one character per stage in the order found. With "2_3" the five stages of mission 1
    // and three of mission 2 are open, which gives eight dashes, then two locked stages of mission
    // 2 and five of mission 3 give seven crosses.
    for (const auto& stage : findAll<LevelSelectionItem>()) locks += stage->islocked ? 'x' : '-';
    EXPECT_EQ(locks, "--------xxxxxxx");

    press("Briefing/Next");
    EXPECT_TRUE(isShown("Please select level"));
    // The last unlocked stage pressed wins: 2-3 replaces 1-5, while the locked 2-4 only brings up
    // its message and leaves "# 3" on show.
    press("Stage 1-5");
    press("Stage 2-3");
    press("Stage 2-4");
    step(3);
    EXPECT_TRUE(isShown("Level is locked"));
    EXPECT_TRUE(isShown("# 3"));
    press("Briefing/Next");
    EXPECT_EQ(shown(), MenuScreen::store);
    EXPECT_EQ(std::pair(hub().SelectedMission, hub().SelectedLevel), std::pair(2, 3));

    press("Top bar/Back");
    press("Briefing/Next");
    EXPECT_EQ(shown(), MenuScreen::stageSelection) << "the selection is forgotten";
}

// Changes every setting in one run and reads them back in a second run on the same save.
TEST_F(MenusTest, SettingsAndLanguageTakeEffectAndOutlastTheRun) {
    openMenu();
    EXPECT_TRUE(isMusicPlaying());
    press("Settings");
    runFor(0.3f);
    press("Music");
    EXPECT_FALSE(isMusicPlaying());
    press("Sound");
    const auto settings = findFirst<SettingsUIController>();
    EXPECT_EQ(settings->sensitivitySlider->value(), 0.5f);
    settings->sensitivitySlider->setValue(0.8f);
    press("Language");
    press("Français");
    press("Done");
    // The language was chosen in the list on the settings screen, yet the main menu's own list
    // must follow it.
    EXPECT_EQ(MainMenuUIController::ins()->dropdown->value(), 2);

    openMenu();
    EXPECT_THAT(audio().sounding(), IsEmpty());
    EXPECT_FALSE(Constants::isSoundOn());
    // The slider's position is not the sensitivity itself: 0.8 on the slider reads back as 1.3.
    EXPECT_FLOAT_EQ(Constants::getSensitivity(), 1.3f);
    EXPECT_EQ(localisation().translate("Play"), "Jouer");
    press("Settings");
    runFor(0.3f);
    press("Music");
    EXPECT_TRUE(isMusicPlaying());
}

TEST_F(MenusTest, EscapeClosesAnOpenListAndOnlyThat) {
    openMenu();
    press("Settings");
    runFor(0.3f);
    press("Language");
    ASSERT_TRUE(findFirst<SettingsUIController>()->dropdown->isOpen());
    // Earlier calls are dropped, so the "OutGame 0" found below can only come from this Escape.
    host.calls.clear();
    pressKey(Key::Escape);
    EXPECT_THAT(host.calls, Contains("OutGame 0")) << "the host hears every Escape";
    EXPECT_FALSE(findFirst<SettingsUIController>()->dropdown->isOpen());
    EXPECT_EQ(shown(), MenuScreen::settings);
    // With the list closed, the same key now leaves the settings screen.
    pressKey(Key::Escape);
    EXPECT_EQ(shown(), MenuScreen::mainMenu);
}

TEST_F(MenusTest, FreeCashIsPaidOnlyForAWatchedVideo) {
    openMenu();
    const int before = hub().storeManager->GetTotalCashCount();
    press("Free cash");
    EXPECT_THAT(host.calls, Contains("ShowVideoAD 1"));
    // Asking for the video pays nothing; the 500 arrives only when the host reports that it has
    // finished.
    EXPECT_EQ(hub().storeManager->GetTotalCashCount(), before);
    host.finishVideo();
    EXPECT_EQ(TopBarUiController::ins()->cashCount->text(), std::to_string(before + 500));

    TopBarUiController::ins()->WatchVideo();
    step(3);
    EXPECT_TRUE(isShown("Video Not Available !!!"));
    TopBarUiController::ins()->OnFinished(0);
    runFor(0.5f);
    EXPECT_TRUE(isShown("500"));
    // OnFinished does the paying, so calling it directly adds a second 500 and makes 1000 in all.
    EXPECT_EQ(hub().storeManager->GetTotalCashCount(), before + 1000);
}

TEST_F(MenusTest, TheRatingIsAskedForAtGrowingIntervalsOnTheMenuAndEscapeOnlyDeclines) {
    openMenu();
    press("Settings");
    std::vector<int> asked;
    // Each round makes one visit that is left at once and one that lasts 1.6 seconds, and only the
    // second kind may bring up the window.
    for (int visit = 1; visit <= 15; ++visit) {
        press("Top bar/Back"); // A visit left at once neither counts nor asks over the next screen.
        press("Settings");
        runFor(1.6f);
        EXPECT_FALSE(findFirst<RateUsScreen>());
        press("Top bar/Back");
        runFor(1.6f);
        if (findFirst<RateUsScreen>()) {
            asked.push_back(visit);
            // Escape here must also release unused pictures, just as "No" does on the exit screen.
            const auto unheld = unheldPicture();
            pressKey(Key::Escape);
            EXPECT_TRUE(unheld.expired());
            EXPECT_EQ(shown(), MenuScreen::mainMenu) << "the press closes the window and no more";
            runFor(0.2f);
            EXPECT_FALSE(findFirst<RateUsScreen>());
        }
        press("Settings");
    }
    // The gaps are 4, 5 and 6 visits, so the window comes at visits 4, 4 + 5 = 9 and 9 + 6 = 15,
    // which is also the last round.
    EXPECT_THAT(asked, testing::ElementsAre(4, 9, 15));
}

TEST_F(MenusTest, EveryTextFitsAndHasItsPhraseAndGlyphsInEveryLanguage) {
    // With everything unlocked, clicking a stage brings up its own text instead of the locked
    // message.
    openMenu("3_5");
    for (int language = 0; language < std::ssize(languages); ++language) {
        SCOPED_TRACE(languages[language]);
        MainMenuUIController::ins()->dropdown->setValue(language);
        for (int screen = 0; screen < MenuScreen::count; ++screen) {
            show(screen);
            // Long enough for the maps to be revealed, so that late texts are checked too.
            runFor(2.5f);
            EXPECT_THAT(textFaults(), IsEmpty()) << "screen " << screen;
            for (const auto& stage : findAll<LevelSelectionItem>()) {
                // Called directly, so the stage's control does not have to be pressable on the
                // screen being checked.
                stage->LevelClicked();
                step(3);
                EXPECT_THAT(textFaults(), IsEmpty()) << stage->object().name();
            }
        }
    }
}

} // namespace
} // namespace redoubt
