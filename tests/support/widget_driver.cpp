/*
 * Turns the name of a control into a screen point and sends the input events a player would cause
 * there. Events are queued first and take effect when the runtime steps, so the helpers decide
 * what falls into one frame and what is spread over several.
 */
#include "support/widget_driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/ui/immediate.h"
#include "platform/ui/interface.h"
#include "platform/ui/text.h"

namespace redoubt {
namespace {

void sendAndStep(const InputEvent& event) {
    input().send(event);
    runtime().step(1.0f / 30);
}

} // namespace

void press(std::string_view control) {
    // A panel that has only just opened frees the mouse in the next frame.
    if (input().pointerCaptured()) runtime().step(1.0f / 30);
    const auto point = pointOfControl(control);
    // A failed assertion leaves only this helper; the calling test runs on unless it checks for
    // fatal failures.
    ASSERT_TRUE(point) << "Nothing named " << control << " can be pressed";
    ASSERT_FALSE(input().pointerCaptured()) << "The mouse is captured, and cannot press " << control;
    clickAt(*point);
}

void tap(std::string_view control) {
    // A number unlikely to clash with fingers that a test is already holding down.
    constexpr int spareFinger = 9;
    const auto point = pointOfControl(control);
    ASSERT_TRUE(point) << "Nothing named " << control << " can be pressed";
    sendAndStep(TouchEvent{TouchEvent::Kind::Down, spareFinger, *point});
    sendAndStep(TouchEvent{TouchEvent::Kind::Up, spareFinger, *point});
}

void clickAt(Vec2 pixel) {
    // Not stepped by itself: the move and the button press go into the same frame, the move first.
    input().send(PointerMoveEvent{pixel});
    pressKey(Key::MouseLeft);
}

void dragMouse(Vec2 from, Vec2 to) {
    constexpr int frames = 10;
    input().send(PointerMoveEvent{from});
    sendAndStep(KeyEvent{Key::MouseLeft, true});
    // Ten equal moves, one a frame: from 0 to 100 the mouse stops at 10, 20 and so on, and reaches
    // `to` exactly before the button is let go.
    for (int i = 1; i <= frames; ++i) sendAndStep(PointerMoveEvent{lerp(from, to, float(i) / frames)});
    sendAndStep(KeyEvent{Key::MouseLeft, false});
}

void pressKey(Key key) {
    // Press and release fall in separate frames, so that the key is seen held for one of them.
    sendAndStep(KeyEvent{key, true});
    sendAndStep(KeyEvent{key, false});
}

bool canPress(std::string_view control) {
    return pointOfControl(control).has_value();
}

bool isShown(std::string_view text) {
    // Widgets are compared by their `text` field, immediate-mode texts directly. The match is
    // exact, not a search within longer text.
    return std::ranges::count(visibleTexts(), text, &Text::text) + std::ranges::count(gui().texts(), text) > 0;
}

} // namespace redoubt
