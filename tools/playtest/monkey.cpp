#include <iostream>
#include <set>

#include "content/stages/stage_plan.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/interface.h"
#include "playtest/battle.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

namespace redoubt {
namespace {

/// Presses, drags and turns whatever there is, with no thought.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : chance_(seed) {}

    void act() {
        if (oneIn(input().pointerCaptured() ? 200 : 8)) pressSomething();
        if (oneIn(5)) toggle(Key(chance_.below(0, keyCount)));
        if (oneIn(2)) input().send(MouseTravelEvent{Vec2(chance_.inUnitSphere()) * Vec2(120, 30)});
        if (oneIn(25)) moveFinger(chance_.below(0, 3));
        if (oneIn(60)) input().send(WheelEvent{chance_.between(-2, 2)});
        if (oneIn(900)) input().send(FocusEvent{false});
        if (oneIn(20)) input().send(FocusEvent{true});
        if (oneIn(1500)) screen().size = {chance_.whole(640, 2560), chance_.whole(360, 1440)};
    }

private:
    bool oneIn(int frames) { return chance_.below(0, frames) == 0; }

    /// Mostly a control, since blind luck would seldom get past the first screen.
    Vec2 somePoint() {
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
        auto kind = fingersDown_.insert(finger).second ? TouchEvent::Kind::Down : TouchEvent::Kind::Move;
        if (kind == TouchEvent::Kind::Move && !oneIn(3)) {
            kind = TouchEvent::Kind::Up;
            fingersDown_.erase(finger);
        }
        input().send(TouchEvent{kind, finger, somePoint()});
    }

    Random chance_;
    std::set<Key> heldKeys_;
    std::set<int> fingersDown_;
};

} // namespace

bool playAtRandom(float minutes, std::uint64_t seed) {
    // It would never earn its way to the later stages and the dearer goods, so now and then it is put there.
    constexpr int framesPerVisit = 50 * 30, pocketMoney = 5000;
    GameRun run(seed);
    Monkey monkey(seed);
    Random chance(~seed);
    scenes().load(0);

    int visits = 0;
    for (int frame = 1; realTime() < minutes * 60; ++frame) {
        monkey.act();
        run.step();
        if (frame % framesPerVisit != 0) continue;
        hub().storeManager->addCash(pocketMoney);
        setTimeScale(1);
        if (++visits % 3 == 0) {
            scenes().load("MainMenuNew");
        } else {
            const StagePlan& plan = chance.pick(stagePlans());
            openStage(run, plan.mission, plan.number);
        }
    }
    std::cout << format(R"({{"minutes": {}, "errors": {}}})", minutes, run.errors()) << std::endl;
    return run.errors() == 0;
}

} // namespace redoubt
