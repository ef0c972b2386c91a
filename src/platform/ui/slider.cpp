/*
 * Held buttons and the pointer both end in `setValue`, which clamps and, only when the value
 * really changes, moves the fill and handle before it emits `changed`.
 */
#include "platform/ui/slider.h"

#include "platform/input/input.h"

namespace redoubt {

void Slider::setValue(float value) {
    value = glm::clamp(value, minimum, maximum);
    if (value == value_) return;
    value_ = value;
    showValue();
    changed.emit(*this, value);
}

void Slider::onFrame() {
    constexpr float rangesPerSecond = 1.2f;
    const int direction = input().buttonHeld(raiseControl) - input().buttonHeld(lowerControl);
    // Crossing the full range takes 1 / 1.2, about 0.83 seconds, whatever its width.
    if (direction != 0 && interactable)
        setValue(value_ + direction * rangesPerSecond * (maximum - minimum) * realFrameTime());
}

void Slider::pointerHeld(const PointerEvent& event) {
    if (!interactable) return;
    const WidgetFrame track = frameOf(handle ? handle->object().parent().get() : &object());
    setValue(lerp(minimum, maximum, track.fromScreen(event.position)[axis()] / track.size[axis()]));
}

int Slider::axis() const {
    const Vec2 size = widget().extent();
    return size.y > size.x ? 1 : 0;
}

void Slider::showValue() {
    // Clamped again because the limits are public and may move after the value was set. An empty
    // range gives 0 instead of dividing by zero.
    const float share = maximum > minimum ? clamp01((value_ - minimum) / (maximum - minimum)) : 0;
    if (fillImage) fillImage->setFill(share);
    if (handle) handle->anchorMin[axis()] = handle->anchorMax[axis()] = share;
}

} // namespace redoubt
