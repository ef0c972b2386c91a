/*
 * Turns touches on widgets into the input's named buttons and axes, and adjusts widgets to whether
 * touch is in use. The controls connect to the `Button` or `DragArea` on their own object in
 * `onAlive`, so that part must be there by then. From then on events drive the feeding. The pad
 * and the stick also feed zero when deactivated, so no axis stays pushed.
 */
#include "platform/ui/touch_controls.h"

#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace redoubt {

void TouchControl::onFrame() {
    constexpr float restingOpacity = 0.88f;
    if (const auto group = object().get<OpacityGroup>()) {
        group->setOpacity(restsWithoutTouch && !input().usingTouch() ? restingOpacity : 1);
    }
}

void TouchButton::onAlive() {
    Button& button = *object().get<Button>();
    button.pressed.connect([name = name_] { input().feedButton(name, true); });
    button.released.connect([name = name_] { input().feedButton(name, false); });
}

void TouchButton::onFrame() {
    TouchControl::onFrame();
    object().get<Button>()->lit = input().buttonHeld(name_);
}

void TouchPad::onAlive() {
    DragArea& area = *object().get<DragArea>();
    area.held.connect(*this, &TouchPad::drag);
    area.released.connect(*this, &TouchPad::drag);
}

void TouchPad::drag(PointerEvent event) {
    // The captured mouse reaches the axes through its own binding.
    if (event.finger == Touch::mouseFinger || realFrameTime() <= 0) return;
    // Pixels become canvas units, then a speed: 12 pixels at a scale of 2 in 0.02 seconds are 300
    // units a second, which reads as 18 at the default rate.
    feed(event.delta / widget().frame().restingScale / realFrameTime() * ratePerUnit);
}

void TouchPad::feed(Vec2 rate) {
    input().feedAxis(xAxis_, rate.x);
    input().feedAxis(yAxis_, rate.y);
}

void TouchStick::onAlive() {
    DragArea& area = *object().get<DragArea>();
    const auto follow = [this](PointerEvent event) {
        const WidgetFrame base = frameOf(knob->object().parent().get());
        push(base.fromScreen(event.position) - base.size / 2.f);
    };
    area.pressed.connect(follow);
    area.dragged.connect(follow);
    area.released.connect([this](PointerEvent) { push({}); });
}

void TouchStick::push(Vec2 offset) {
    constexpr float rimShare = 1.6f;
    const float distance = glm::length(offset);
    // Within the reach the tilt grows evenly, beyond it the length stays 1: with a reach of 56, an
    // offset of 28 gives 0.5 and one of 112 gives 1. `reach` must be above zero, or a centred push
    // divides zero by zero.
    const Vec2 tilt = offset / std::max(distance, reach);
    if (knob) knob->position = tilt * reach;
    input().feedAxis(xAxis_, tilt.x);
    input().feedAxis(yAxis_, tilt.y);
    // Compares the unlimited distance, by default against 1.6 * 56 = 89.6 units. A push of zero,
    // on release or deactivation, lets the button go.
    if (!rimButton.empty()) input().feedButton(rimButton, distance > rimShare * reach);
}

void DeviceHint::onFrame() {
    object().get<OpacityGroup>()->setOpacity(input().usingTouch() == (device_ == Device::touch) ? 1 : 0);
}

void DevicePlacement::onFrame() {
    widget().place(input().usingTouch() ? touch_ : keys_);
}

} // namespace redoubt
