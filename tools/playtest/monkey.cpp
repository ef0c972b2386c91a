/*
 * Plays the game with seeded random input and tells whether it held up. playAtRandom keeps one run
 * going through a cycle of visits; in each frame the monkey acts, the run steps, and then the
 * screen and the balances are looked at. playGarbledSaves starts a new run for each seed and
 * garbles the save before the first scene loads. In both, a visit ends when the monkey lets go of
 * its input and findWayToMenu brings back the main menu, from which the next visit begins.
 */
#include <algorithm>
#include <iostream>
#include <set>

#include "battle/control/game_scene_controller.h"
#include "content/stages/stage_plan.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "platform/core/error.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"
#include "playtest/battle.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"
#include "playtest/garbled_save.h"
#include "playtest/screen_census.h"

namespace redoubt {
namespace {

/// Presses, drags and turns whatever there is, with no thought.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : chance_(seed) {}

    // Called once a frame. Each line draws for itself, so one frame may send several events or
    // none.
    void act() {
        if (oneIn(input().pointerCaptured() ? 200 : 8)) pressSomething();
        if (oneIn(5)) toggle(Key(chance_.below(0, keyCount)));
        if (oneIn(2)) input().send(MouseTravelEvent{Vec2(chance_.inUnitSphere()) * Vec2(120, 30)});
        if (oneIn(25)) moveFinger(chance_.below(0, 3));
        if (oneIn(60)) input().send(WheelEvent{chance_.between(-2, 2)});
        // Focus is lost about once in 900 frames and given back with a chance of 1 in 20 a frame,
        // so a loss lasts about 20 frames.
        if (oneIn(900)) input().send(FocusEvent{false});
        if (oneIn(20)) input().send(FocusEvent{true});
        if (oneIn(1500)) screen().size = {chance_.whole(640, 2560), chance_.whole(360, 1440)};
    }

    /// Lets go of everything, and leaves the window as it found it.
    void leave() {
        // Emptying the sets as they are read makes the next toggle of a key a press again, in step
        // with what the game was told.
        for (const Key key : std::exchange(heldKeys_, {})) input().send(KeyEvent{key, false});
        for (const int finger : std::exchange(fingersDown_, {}))
            input().send(TouchEvent{TouchEvent::Kind::Up, finger, {}});
        input().send(FocusEvent{true});
        screen().size = windowSize_;
    }

private:
    bool oneIn(int frames) { return chance_.below(0, frames) == 0; }

    /// Mostly a control, since blind luck would seldom get past the first screen.
    Vec2 somePoint() {
        // One pick in five is blind even when there are controls. Fractions of (0.5, 0.25) in a
        // 640 by 360 window give the point (320, 90).
        auto controls = reachableControls();
        if (!controls.empty() && !oneIn(5)) return chance_.pick(controls);
        return Vec2{chance_.fraction(), chance_.fraction()} * Vec2(screen().size);
    }

    void pressSomething() {
        input().send(PointerMoveEvent{somePoint()});
        for (const bool down : {true, false}) input().send(KeyEvent{Key::MouseLeft, down});
    }

    void toggle(Key key) {
        const bool down = heldKeys_.insert(key).second;
        if (!down) heldKeys_.erase(key);
        input().send(KeyEvent{key, down});
    }

    void moveFinger(int finger) {
        // A finger's first event is Down. After that it lifts two times in three, and otherwise
        // moves and stays down.
        auto kind = fingersDown_.insert(finger).second ? TouchEvent::Kind::Down : TouchEvent::Kind::Move;
        if (kind == TouchEvent::Kind::Move && !oneIn(3)) {
            kind = TouchEvent::Kind::Up;
            fingersDown_.erase(finger);
        }
        input().send(TouchEvent{kind, finger, somePoint()});
    }

    Random chance_;
    glm::ivec2 windowSize_ = screen().size;
    std::set<Key> heldKeys_;
    std::set<int> fingersDown_;
};

// Does nothing while there is no wallet. The getters need one common signature, or the braced list
// has no single type to loop over.
void checkBalances() {
    const Ref<StoreManager> wallet = hub().storeManager;
    if (!wallet) return;
    for (const auto balance :
         {&StoreManager::GetTotalCashCount, &StoreManager::GetTotalCoinsCount, &StoreManager::GetTotalSpins,
          &StoreManager::GetMediPackCount, &StoreManager::GetMissileCount, &StoreManager::GetAirStrikeCount}) {
        if ((*wallet.*balance)() < 0) throw FatalError(format("A balance fell below 0 at {:.0f} s", realTime()));
    }
}

/// Does what a person would to get back to the main menu. Throws when that does not lead there.
void findWayToMenu(GameRun& run) {
    constexpr float patience = 60;
    constexpr std::string_view waysOut[] = {"Close",          "OK",       "Cancel", "Give up", "Menu", "Done", "No",
                                            "Close briefing", "Anywhere", "Skip",   "Back"};
    // Tests for the menu first, so nothing is pressed when it is already showing. Otherwise each
    // round takes the earliest of waysOut that can be pressed, and then gives the game half a
    // second.
    for (const float began = realTime(); !pointOfControl("Main menu/Play"); run.runFor(0.5f)) {
        if (realTime() > began + patience) {
            std::string shown;
            for (const Text* text : visibleTexts()) shown += format(" [{}]", text->text());
            throw FatalError(format("No way leads to the menu at {:.0f} s from:{}", realTime(), shown));
        }
        if (input().pointerCaptured())
            run.tap(Key::Escape);
        else if (std::ranges::none_of(waysOut, [&](std::string_view control) { return run.press(control); }))
            run.click({1, 1}); // Closes a drop-down list.
    }
}

/// A monkey would never earn its way to the later stages or the end of a battle, so it is put there by turns.
enum class Visit { menu, battle, losingBattle, wonBattle };

// Adds cash on every visit, even one to the menu. A losing battle opens like any other; the loop
// in playAtRandom is what makes it a losing one.
void beginVisit(GameRun& run, Visit visit, const StagePlan& plan) {
    constexpr int pocketMoney = 2000;
    constexpr float longestHelp = 150;
    hub().storeManager->addCash(pocketMoney);
    if (visit == Visit::menu) return;
    openStage(run, plan.mission, plan.number);
    if (visit != Visit::wonBattle) return;
    playBattle(run, [until = realTime() + longestHelp](const Player&) {
        return realTime() < until && !hub().gameSceneController->isGameCompleted;
    });
}

} // namespace

bool playAtRandom(float minutes, std::uint64_t seed) {
    constexpr Visit round[] = {Visit::menu, Visit::battle,    Visit::menu,  Visit::losingBattle,
                               Visit::menu, Visit::wonBattle, Visit::battle};
    constexpr float visitSeconds = 50, minutesToSeeAll = 60;
    GameRun run(seed);
    Monkey monkey(seed);
    ScreenCensus census;
    // The inverted seed keeps the choice of stages from repeating the monkey's own sequence of
    // draws.
    Random chance(~seed);
    scenes().load(0);

    // Time is checked between visits, so the last one runs to its end even past the limit.
    for (std::size_t turn = 0; realTime() < minutes * 60; ++turn) {
        const Visit visit = round[turn % std::size(round)];
        if (turn > 0)
            beginVisit(run, visit, visit == Visit::wonBattle ? stagePlans().front() : chance.pick(stagePlans()));
        for (const float end = realTime() + visitSeconds; realTime() < end;) {
            monkey.act();
            run.step();
            census.look();
            checkBalances();
            const Ref<GameSceneController> battle = hub().gameSceneController;
            // Renewed in each running frame, so healing does not last.
            if (visit == Visit::losingBattle && battle && battle->isRunning() && timeScale() > 0)
                battle->SetPlayersHealth(1);
        }
        // Held keys or a lost focus could get in the way of the presses that lead to the menu.
        monkey.leave();
        findWayToMenu(run);
    }

    std::string unseen;
    for (const std::string_view name : census.unseen()) unseen += format(R"({}"{}")", unseen.empty() ? "" : ", ", name);
    std::cout << format(R"({{"minutes": {}, "unseen": [{}], "errors": {}}})", minutes, unseen, run.errors())
              << std::endl;
    // Unseen names fail only a run of 60 minutes or more. The seven visits of a round take at
    // least 350 s, so an hour holds about ten rounds at best.
    return run.errors() == 0 && (unseen.empty() || minutes < minutesToSeeAll);
}

// Each game takes the next seed and the first failure ends the loop, so the last seed printed,
// passed with one game, repeats it alone.
bool playGarbledSaves(int games, std::uint64_t seed) {
    constexpr float visitSeconds = 30;
    for (const std::uint64_t end = seed + games; seed < end; ++seed) {
        GameRun run(seed);
        Monkey monkey(seed);
        Random chance(~seed);
        garbleSave(chance);
        scenes().load(0);
        findWayToMenu(run);
        // Seed 7 gets a won battle, seed 8 a plain one.
        for (const Visit visit : {Visit::menu, seed % 2 ? Visit::wonBattle : Visit::battle, Visit::menu}) {
            beginVisit(run, visit, visit == Visit::wonBattle ? stagePlans().front() : chance.pick(stagePlans()));
            for (const float until = realTime() + visitSeconds; realTime() < until; run.step()) monkey.act();
            monkey.leave();
            findWayToMenu(run);
        }
        std::cout << format(R"({{"seed": {}, "errors": {}}})", seed, run.errors()) << std::endl;
        if (run.errors() > 0) return false;
    }
    return true;
}

} // namespace redoubt
