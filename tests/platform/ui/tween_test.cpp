/*
 * Plays tweens on one widget and checks where it stands after a counted number of frames. The
 * expected places rest on a frame of 1/30 second: 15 steps of a one-second move cover half of it.
 */
#include "platform/ui/tween.h"

#include "support/runtime_test.h"

namespace redoubt {
namespace {

class Tweens : public RuntimeTest {
protected:
    Widget& widget = createObject("Widget").add<Widget>();
};

TEST_F(Tweens, ASequenceCarriesLeftoverTimeAndStartsEachStepFromWhereThingsStand) {
    int arrivals = 0;
    playTweens(widget, {tween::moveX(widget, 100, 0.25f, Ease::outBounce).then([&] { ++arrivals; }),
                        tween::pause(0.25f), tween::moveX(widget, 200, 1)});
    // The first move ends after 7.5 frames, in the middle of one. With the leftover carried, the
    // last move starts at frame 15 and is halfway by frame 30; if each step began on a fresh frame
    // it would start at 16 and reach only about 146.7.
    step(30);
    EXPECT_NEAR(widget.position.x, 150, 0.01);
    step(30);
    EXPECT_EQ(widget.position.x, 200);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(Tweens, OnlyRealTimeOnesRunWhilePausedAndNoneOutlivesItsOwnerBeingHidden) {
    setTimeScale(0);
    playTweens(widget, {tween::moveX(widget, 100, 1)});
    playTweens(widget, {tween::moveY(widget, 100, 1)}, TweenClock::real);
    step(15);
    // Hiding the owner drops both tweens, so the later 30 frames at normal speed move neither x
    // nor y.
    widget.object().setActive(false);
    step();
    widget.object().setActive(true);
    setTimeScale(1);
    step(30);
    EXPECT_EQ(widget.position.x, 0);
    EXPECT_NEAR(widget.position.y, 50, 0.01);
}

TEST_F(Tweens, APlayerTurnsBackFromWhereItStandsAndRewinds) {
    auto& slide = widget.object().add<PositionTween>();
    slide.to = {100, 0};
    slide.seconds = 1;
    slide.playForward();
    step(18);
    slide.playBackward();
    // Forward 18 frames and back 6 leaves 12 of 30, which is 40 of 100.
    step(6);
    EXPECT_NEAR(widget.position.x, 40, 0.01);
    // Rewinding also stops the player, or the next three steps would move the widget again.
    slide.rewind();
    step(3);
    EXPECT_EQ(widget.position.x, 0);
}

} // namespace
} // namespace redoubt
