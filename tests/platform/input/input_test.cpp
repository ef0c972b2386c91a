/*
 * Feeds raw events to an Input and checks what the game reads from it frame by frame. Events are
 * queued by send() and take effect in beginFrame(), which may spread them over several frames so
 * that none is missed. Whether the pointer is captured decides if bound controls answer at all.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace redoubt {
namespace {

class InputTest : public testing::Test {
protected:
    InputTest() {
        in.bindButton("Fire", Key::MouseLeft);
        in.bindButton("Reload", Key::R);
        in.bindAxis("Walk", Key::W, 1);
        in.bindMouseRate("Turn", {0.5f, 0});
    }

    // A frame lasts 0.1 s on a screen of 800 by 600; the mouse test depends on both.
    void frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& event : events) in.send(event);
        in.beginFrame(0.1f, {800, 600});
    }

    Input in;
};

TEST_F(InputTest, TapsShorterThanAFrameAreEachSeen) {
    in.capturePointer(true);
    // Two whole taps arrive at once. The first press shows in this frame, the second in the next,
    // and the release in the third.
    frame({KeyEvent{Key::R, true}, KeyEvent{Key::R, false}, KeyEvent{Key::R, true}, KeyEvent{Key::R, false}});
    EXPECT_TRUE(in.keyPressed(Key::R) && in.buttonHeld("Reload") && in.buttonPressed("Reload"));
    frame();
    EXPECT_TRUE(in.keyPressed(Key::R));
    frame();
    EXPECT_FALSE(in.buttonHeld("Reload"));
    EXPECT_TRUE(in.buttonReleased("Reload"));

    // Fed buttons take effect at once, without a new frame, but the release is put off so that the
    // press can be seen.
    in.feedButton("Reload", true);
    in.feedButton("Reload", false);
    EXPECT_TRUE(in.buttonHeld("Reload") && in.buttonPressed("Reload"));
    frame();
    EXPECT_FALSE(in.buttonHeld("Reload"));
}

TEST_F(InputTest, AQuickTapBeginsAndEndsInSeparateFrames) {
    frame({TouchEvent{TouchEvent::Kind::Down, 3, {10, 10}}, TouchEvent{TouchEvent::Kind::Up, 3, {12, 10}}});
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    frame();
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    // The finger's movement from 10 to 12 is reported together with its end, not lost.
    EXPECT_EQ(in.touches()[0].delta, glm::vec2(2, 0));
    frame();
    EXPECT_TRUE(in.touches().empty());
}

TEST_F(InputTest, ControlsReadAsReleasedWhileThePointerIsFree) {
    frame({KeyEvent{Key::W, true}, KeyEvent{Key::MouseLeft, true}});
    EXPECT_EQ(in.axis("Walk"), 0);
    in.capturePointer(true);
    // A key that is still down starts to count once the pointer is captured. A mouse button must
    // first be let go and pressed again.
    frame();
    EXPECT_EQ(in.axis("Walk"), 1);
    EXPECT_FALSE(in.buttonHeld("Fire")) << "that click was meant for a widget";
    frame({KeyEvent{Key::MouseLeft, false}});
    frame({KeyEvent{Key::MouseLeft, true}});
    EXPECT_TRUE(in.buttonHeld("Fire"));

    frame({FocusEvent{false}});
    EXPECT_FALSE(in.pointerCaptured() || in.buttonHeld("Fire"));
    frame({FocusEvent{true}});
    EXPECT_EQ(in.axis("Walk"), 0) << "the release went to another window";
}

TEST_F(InputTest, TheCapturedMouseIsARateAndAFinger) {
    in.capturePointer(true);
    in.setAxisScale("Turn", 2);
    frame({MouseTravelEvent{{3, 0}}, MouseTravelEvent{{1, 0}}});
    // 4 pixels times 0.5 times the scale of 2, divided by 0.1 s, makes 40.
    EXPECT_FLOAT_EQ(in.axis("Turn"), 40);
    frame({MouseTravelEvent{{900, 0}}});
    ASSERT_EQ(in.touches().size(), 1u);
    // The finger is placed at the screen's centre plus this travel, 400 + 900, without the earlier
    // 4 pixels, and may lie beyond the screen's edge.
    EXPECT_EQ(in.touches()[0].position, glm::vec2(1300, 300));

    in.capturePointer(false);
    frame({MouseTravelEvent{{5, 0}}});
    EXPECT_EQ(in.axis("Turn"), 0);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
}

} // namespace
} // namespace redoubt
