/*
 * Covers menu components on their own: list layout, frame rate readouts, fades, promotions and
 * language screens. Components are spawned with their fields filled in, called directly or
 * stepped, and then compared with exact positions, texts or saved values. The language tests pass
 * their state through prefs(), where one screen saves a choice and others apply it as they start.
 * The promotions test swaps in a recording host, so opened links are read as a list of calls.
 */
#include "content/theme/theme.h"
#include "foundation/console/frame_counter.h"
#include "interface/menus/demo_controls.h"
#include "interface/menus/language.h"
#include "interface/menus/promotions.h"
#include "interface/menus/screen_switcher.h"
#include "interface/menus/scrollable_list.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/localisation.h"
#include "support/recording_host.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using MenuPartsTest = RuntimeTest;

TEST_F(MenuPartsTest, AColumnStandsAgainstTheTopOfItsViewAndARowAgainstTheRight) {
    SceneObject& view = addWidget(spawn<Canvas>().object(), "View", centred({200, 200}));
    const Template row{"Row", [](SceneObject& object) { object.add<Widget>(centred({100, 100})); }};
    const auto layOut = [&](const char* direction) {
        auto& list = addWidget(view, "List", centred({0, 0})).add<ScrollableUi>();
        list.Gap = 10;
        list.itemCount = 3;
        list.UiPrefab = row;
        list.ScrollView(direction);
        // The list's own position comes first in the result, followed by its items relative to it.
        std::vector<Vec2> places{list.object().get<Widget>()->position};
        for (SceneObject* item : list.object().children()) places.push_back(item->get<Widget>()->position);
        return places;
    };
    // Three rows of 100, each with a gap of 10, make the list 330 long. Its centre at (200 - 330)
    // / 2 = -65 puts its top at -65 + 165 = 100, the top of the view. The first row lies at 165 -
    // 50 = 115, and the others follow 110 apart.
    EXPECT_EQ(layOut("vertical"), (std::vector<Vec2>{{0, -65}, {0, 115}, {0, 5}, {0, -105}}));
    // The same sums apply sideways: the right edge is at -65 + 165 = 100, and the items run from
    // -165 + 50 = -115 in steps of 110.
    EXPECT_EQ(layOut("horizontal"), (std::vector<Vec2>{{-65, 0}, {-115, 0}, {-5, 0}, {105, 0}}));
    EXPECT_TRUE(findByName("List item at (2)"));
}

TEST_F(MenuPartsTest, BothFrameRateReadoutsSettleOnTheRate) {
    auto& overlay = spawn<FPSShow>([](FPSShow& fresh) { fresh.textLbl = fresh.object().add<Text>(); });
    const auto count = [](float frameSeconds) {
        FPS_Calculator counter;
        counter.FPS_Start();
        // The comma puts both calls in the loop body, so the counter reads each frame just after
        // it has been stepped.
        for (int i = 0; i < 200; ++i) runtime().step(frameSeconds), counter.FPS_Update();
        return counter.output;
    };
    EXPECT_EQ(count(1 / 60.f), "FPS: <color=lime>60.0</color>");
    EXPECT_EQ(count(1 / 29.9f), "FPS: <color=red>29.9</color>");
    // Exactly 30 is already yellow, while 29.9 is red. This count comes last because the overlay
    // has been running throughout and is expected to show 30 frames a second next.
    EXPECT_EQ(count(1 / 30.f), "FPS: <color=yellow>30.0</color>");
    EXPECT_EQ(overlay.textLbl->text(), "33.3 ms (30 fps)");
}

TEST_F(MenuPartsTest, TheDemoSetsItsPanelUpAgainAndTheSliderTilts) {
    struct Panel final : Component {
        int setUps = 0;
        void onAlive() override { ++setUps; }
    };
    auto& panel = spawn<Panel>();
    auto& demo = spawn<DemoSceneAnimations>();
    demo.LevelComplete = panel.object();
    demo.OnButtonClick("LevelComplete");
    // Spawning set the panel up once. The button must bring it to life again even though it was
    // already active, which makes two.
    EXPECT_EQ(panel.setUps, 2);

    auto& tilt = spawn<SliderControl>();
    tilt.obj = panel.object();
    tilt.obj->setLocalAngles({0, 40, 0});
    tilt.OnValueChanged(0.5f);
    // Half of the slider tilts by 9 degrees and must keep the turn of 40. Directions are compared
    // because one rotation can be written as different sets of angles.
    EXPECT_LT(glm::distance(tilt.obj->localRotation() * worldForward, fromAngles({9, 40, 0}) * worldForward), 1e-4f);
}

TEST_F(MenuPartsTest, AFadeRunsToItsEndAndHidesReadyForTheNext) {
    auto& fader = spawn<ScreenFader>([](ScreenFader& fresh) {
        fresh.object().add<OpacityGroup>();
        fresh.autoHide = true;
    });
    const auto group = fader.object().get<OpacityGroup>();
    runFor(0.8f);
    EXPECT_GT(group->opacity(), 0.2f);
    ASSERT_TRUE(runUntil([&] { return !fader.isActive(); }, 3));
    // The opacity is back at 0 once hidden, so the next fade starts from the beginning.
    EXPECT_EQ(group->opacity(), 0);
}

TEST_F(MenuPartsTest, PromotionsFillAsManyItemsAsThereAreGames) {
    // The host is static so that it outlives the test body while the options still point to it.
    // Its calls therefore survive a repeated run in the same process and are cleared first.
    static RecordingHost host;
    host.calls.clear();
    options.host = &host;
    restart();
    spawn<PromotionalSplashScreenController>().hotGamesList = {{"A", "https://a.test"}, {"B", "https://b.test"}};
    auto& panel = spawn<PromotionalSplashUIController>([](PromotionalSplashUIController& fresh) {
        fresh.showHotGames = true;
        fresh.splashPromoRoot = fresh.object().addChild("Featured");
        fresh.gamesPromoRoot = fresh.object().addChild("Hot");
        // There are three items for two games. All three are clicked below, and the spare one must
        // open no link.
        for (int i = 0; i < 3; ++i) {
            SceneObject& item = fresh.gamesPromoRoot->addChild("Item");
            item.add<GamePromoItem>().iconImage = item.add<Image>();
        }
    });
    step();
    for (const auto& item : findAll<GamePromoItem>()) item->Clicked();
    EXPECT_THAT(host.calls, testing::ElementsAre("openLink https://a.test", "openLink https://b.test"));
    EXPECT_FALSE(panel.splashPromoRoot->isActive());
}

TEST_F(MenuPartsTest, TheOlderLanguageListKnowsTenLanguagesAndOtherScreensFollowTheSave) {
    auto& menu = spawn<MainMenuLocalization>([](MainMenuLocalization& fresh) {
        fresh.dropdown = fresh.object().add<Dropdown>();
        fresh.dropdown->options.assign(languages.begin(), languages.end());
    });
    // Index 9 is the last language this menu knows. Index 10 is still saved as the dropdown's
    // value, but the language stays at Italian.
    for (int index : {9, 10}) {
        menu.dropdown->setValue(index);
        menu.FuctionDropdown(*menu.dropdown);
    }
    EXPECT_EQ(prefs().getInt("DDValue"), 10);
    EXPECT_EQ(prefs().getString("Language"), "Italian");

    // The save is changed before each screen is spawned, so a matching language shows that the
    // screen applied it on starting.
    prefs().setString("Language", "Dutch");
    spawn<LanguageSetter>();
    EXPECT_EQ(localisation().language(), "Dutch");
    prefs().setString("Language", "German");
    auto& missions = spawn<MissionSelectionLocalization>();
    EXPECT_EQ(localisation().language(), "German");
    prefs().setString("Language", "Korean");
    spawn<LevelSelectionLocalization>();
    step();
    EXPECT_EQ(localisation().language(), "Korean");

    scenes().add("LevelSelection", [](Scene&) {});
    // Both screens get the same scene name, but only the mission screen opens it; the main menu
    // leaves it closed.
    menu.MainMenuFunction("LevelSelection");
    step();
    EXPECT_FALSE(scenes().isOpen("LevelSelection"));
    missions.MissionSelectionFunction("LevelSelection");
    step();
    EXPECT_TRUE(scenes().isOpen("LevelSelection"));
}

} // namespace
} // namespace redoubt
