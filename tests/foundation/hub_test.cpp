/*
 * Checks what the hub and its services keep when scenes change, when a second copy appears and
 * when the game restarts. State travels through prefs() and through SelectedMission and
 * SelectedLevel on the hub, so the tests write one side and read the other. Where a test restarts,
 * it calls hub() again or spawns a new component afterwards, so what it then sees has to come from
 * the save. Two further tests fix the order in which listeners hear an event and the moment at
 * which an action follows a routine.
 */
#include "foundation/constants.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/level_statistics.h"
#include "platform/storage/preferences.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using Hub = RuntimeTest;

TEST_F(Hub, AFirstRunSeedsTheProgressAndTheHubOutlivesScenes) {
    const Ref<GameController> first = hub();
    openScene([](Scene&) {});
    EXPECT_EQ(&hub(), first.get());
    EXPECT_EQ(prefs().getString("unlockedMissions"), "1_1");
    EXPECT_EQ(screen().frameRateCap, 30);

    // For the controller itself the newest copy wins: hub() now returns the spawned one.
    // EventManager follows the opposite rule in a later test, where the first copy stays.
    const GameController& second = spawn<GameController>();
    EXPECT_EQ(&hub(), &second);
}

TEST_F(Hub, OnlyWinningTheFurthestStageUnlocksTheNext) {
    // The result is 0 when the chosen stage is not the furthest one, 1 for a new stage and 2 when
    // a mission is finished, so "2_5" becomes "3_1". "3_5" also gives 2, but its text stays. Saves
    // that do not parse or are out of range count as "1_1", so winning 1_1 gives "1_2".
    const struct {
        const char* saved;
        int mission, stage, result;
        const char* after;
    } wins[] = {
        {"1_2", 1, 2, 1, "1_3"},  {"1_3", 1, 2, 0, "1_3"},     {"2_3", 1, 3, 0, "2_3"}, {"2_5", 2, 5, 2, "3_1"},
        {"3_5", 3, 5, 2, "3_5"},  {"", 1, 1, 1, "1_2"},        {"2_x", 1, 1, 1, "1_2"}, {"2", 1, 1, 1, "1_2"},
        {"0_-3", 1, 1, 1, "1_2"}, {"99999_1", 1, 1, 1, "1_2"},
    };
    for (const auto& win : wins) {
        prefs().setString("unlockedMissions", win.saved);
        restart();
        hub().SelectedMission = win.mission;
        hub().SelectedLevel = win.stage;
        step();
        EXPECT_EQ(hub().UnlockNextStage(), win.result) << win.saved;
        // A repeated call must give 0 even for "3_5", whose saved text the first call did not
        // change.
        EXPECT_EQ(hub().UnlockNextStage(), 0) << win.saved;
        EXPECT_EQ(prefs().getString("unlockedMissions"), win.after) << win.saved;
    }
}

Routine waitASecond() {
    co_await seconds(1);
}

TEST_F(Hub, RunsAnActionOnceARoutineHasEnded) {
    bool hasRun = false;
    hub().runThen(waitASecond(), [&] { hasRun = true; });
    runFor(0.9f);
    EXPECT_FALSE(hasRun);
    runFor(0.2f);
    EXPECT_TRUE(hasRun);
}

struct Listener : Component {
    int heard = 0;
    std::function<void()> reaction;

    void hear() {
        ++heard;
        if (reaction) reaction();
    }
};

TEST_F(Hub, ARaiseCallsTheSubscribersAsTheyStoodWhenItBegan) {
    EventManager& events = spawn<EventManager>();
    auto &twice = spawn<Listener>(), &leaver = spawn<Listener>(), &joiner = spawn<Listener>(),
         &victim = spawn<Listener>();
    for (Listener* listener : {&twice, &twice, &leaver, &victim})
        EventManager::gameOver.subscribe(*listener, &Listener::hear);
    // The reference turns false once the victim is destroyed, so the changes are made on the first
    // hearing only, although this listener is subscribed twice.
    twice.reaction = [&, doomed = Ref(victim)] {
        if (!doomed) return;
        EventManager::gameOver.unsubscribe(leaver, &Listener::hear);
        EventManager::gameOver.unsubscribe(twice, &Listener::hear);
        EventManager::gameOver.subscribe(joiner, &Listener::hear);
        doomed->object().destroyNow();
    };
    const auto heard = [&] { return std::array{twice.heard, leaver.heard, joiner.heard, victim.heard}; };

    events.GameStarted();
    events.GameOver();
    // The joiner came too late for this raise and the leaver is still called, but a destroyed
    // subscriber is skipped.
    EXPECT_EQ(heard(), (std::array{2, 1, 0, 0}));
    events.GameOver();
    // Unsubscribing removed one of the two entries, so this raise adds one call: 2 + 1 = 3.
    EXPECT_EQ(heard(), (std::array{3, 1, 1, 0}));
}

TEST_F(Hub, ALaterCopyOfAServiceRemovesItself) {
    const auto build = [](Scene& scene) { scene.create("Events").add<EventManager>(); };
    openScene(build);
    const auto first = hub().eventManager;
    openScene(build);
    ASSERT_TRUE(first);
    EXPECT_EQ(hub().eventManager, first);
    EXPECT_EQ(findAll<EventManager>().size(), 1u);
}

TEST_F(Hub, SettingsAndStageCountersLastAcrossARestart) {
    EXPECT_TRUE(Constants::isSoundOn() && Constants::isMusicOn() && !Constants::isTutorialCompleted());
    EXPECT_EQ(Constants::getSensitivity(), 1);
    // The stored number is a mute flag: 0 means on, and a non-zero value such as 7 reads as off.
    Constants::setSound(7);
    Constants::setSensitivity(0.4f);
    hub().SelectedMission = 2;
    hub().SelectedLevel = 3;
    auto& counters = spawn<UserLevelStatusManager>();
    counters.SetCurrentLevelWinStatus();
    counters.SetCurrentLevelWinStatus();

    restart();
    EXPECT_TRUE(!Constants::isSoundOn() && Constants::isMusicOn());
    EXPECT_EQ(Constants::getSensitivity(), 0.4f);
    EXPECT_EQ(prefs().getInt("LevelWinStatus_2_3"), 2);
    // The 2 is stored under mission 2, stage 3. Nothing selects that stage after the restart, so
    // the getter does not return it.
    EXPECT_EQ(spawn<UserLevelStatusManager>().GetCurrentLevelWinStatus(), 0);
}

} // namespace
} // namespace redoubt
