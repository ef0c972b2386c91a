/*
 * Steps game time and reads the order of events from a string to which calls and routines add one
 * mark each. Waits and delayed calls share one order of due times, which is why the tests mix them
 * on a single component.
 */
#include "platform/scene/probe.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Timed : Component {
    std::string done;
    int steps = 0;

    void later(float delay, char mark) {
        // The mark is also the call's name, so calls with different marks are cancelled
        // separately.
        callAfter(delay, std::string(1, mark), [this, mark] { done += mark; });
    }
    Routine waitThen(float delay, char mark) {
        co_await seconds(delay);
        done += mark;
    }
    Routine everyFrame() {
        for (;;) {
            co_await nextFrame();
            done += 'f';
        }
    }
    Routine failing() {
        co_await seconds(0.1f);
        // Fails after a wait, so the error arises while a step resumes the routine and not in
        // start.
        Ref<Timed>()->done += '!';
    }
    Routine outer() {
        done += '(';
        co_await waitThen(0.1f, 'i');
        done += ')';
        // The failure passes through the wait into this routine, so the mark below is not added.
        co_await failing();
        done += '!';
    }
    void onStep() override { ++steps; }
};

using GameTime = RuntimeTest;

TEST_F(GameTime, CallsAndWaitsRunByDueTimeThenByRequest) {
    Timed& timed = spawn<Timed>();
    timed.later(0.1f, 'b');
    // start runs the routine up to its first wait, which puts c's request between those of b and
    // d.
    timed.start(timed.waitThen(0.1f, 'c'));
    timed.later(0.1f, 'd');
    timed.later(0.09f, 'a');
    step(2);
    EXPECT_EQ(timed.done, "");
    step();
    EXPECT_EQ(timed.done, "abcd");
}

TEST_F(GameTime, CallsOfOneNameStackAndAreCancelledTogetherEvenFromInside) {
    Timed& timed = spawn<Timed>();
    for (int i = 0; i < 2; ++i)
        timed.callRepeating(0, 0.5f, "beat", [&] {
            timed.done += 'x';
            if (timed.done.size() == 5) timed.cancelCalls("beat");
        });
    // Both calls ran at 0 and at 0.5. At 1.0 the first adds the fifth mark and cancels the second,
    // which is due at the same moment.
    runFor(0.9f);
    EXPECT_EQ(timed.done, "xxxx");
    runFor(3);
    EXPECT_EQ(timed.done, "xxxxx");
    EXPECT_FALSE(timed.hasCall("beat"));
}

TEST_F(GameTime, DeactivationDropsRoutinesButNotCallsAndDestructionDropsBoth) {
    Timed& timed = spawn<Timed>();
    timed.start(timed.waitThen(0.1f, 'r'));
    timed.later(0.1f, 'a');
    timed.object().setActive(false);
    // A call can be requested while the object is inactive, and a comes due in that time too.
    timed.later(0.2f, 'b');
    runFor(0.15f);
    timed.object().setActive(true);
    runFor(1);
    EXPECT_EQ(timed.done, "ab");

    // Due at 0.5, after the object's end at 0.2, so running it at all is a failure.
    timed.callAfter(0.5f, "never", [] { FAIL(); });
    const Ref<Timed> watched = timed;
    timed.object().destroyAfter(0.2f);
    runFor(0.15f);
    EXPECT_TRUE(watched);
    runFor(1);
    EXPECT_FALSE(watched);
}

TEST_F(GameTime, AtScaleZeroOnlyFramesGoOn) {
    Timed& timed = spawn<Timed>();
    timed.start(timed.everyFrame());
    // Even a delay of 0 waits for game time to move.
    timed.later(0, 'c');
    setTimeScale(0);
    step(3);
    EXPECT_EQ(timed.done, "fff");
    EXPECT_EQ(timed.steps, 0);
    EXPECT_EQ(now(), 0);

    setTimeScale(1);
    timed.stopRoutines();
    runFor(1);
    EXPECT_EQ(timed.done, "fffc");
    // One second of game time holds 50 steps, 0.02 seconds each.
    EXPECT_EQ(timed.steps, 50);
}

TEST_F(GameTime, ARoutineAwaitsAnotherAndEndsWithItsFailure) {
    Timed& timed = spawn<Timed>();
    timed.start(timed.outer());
    EXPECT_EQ(timed.done, "(");
    runFor(1);
    EXPECT_EQ(timed.done, "(i)");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Timed")));
}

TEST_F(GameTime, AStallCountsAsOneLongFrame) {
    runtime().step(30);
    EXPECT_FLOAT_EQ(now(), longestFrame);
}

} // namespace
} // namespace redoubt
