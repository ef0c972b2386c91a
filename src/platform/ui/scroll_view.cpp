#include "platform/ui/scroll_view.h"

namespace redoubt {

void ScrollView::scrollBy(float distance) {
    speed_ = 0;
    slide(horizontal ? -distance : distance);
}

void ScrollView::onFrame() {
    constexpr float slowing = 4; // Per second, for a list that was flung.
    slide(held_ ? 0 : speed_ * realFrameTime());
    if (!held_) speed_ *= std::exp(-slowing * realFrameTime());
}

void ScrollView::pointerDown(const PointerEvent&) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::pointerHeld(const PointerEvent& event) {
    const float distance = event.delta[axis()] / widget().frame().restingScale;
    slide(distance);
    if (realFrameTime() > 0) speed_ = lerp(speed_, distance / realFrameTime(), 0.5f);
}

/// Moves the content along the axis, no further than leaves the view full. A short list lies at the top or the left.
void ScrollView::slide(float distance) {
    if (!content) return;
    const int a = axis();
    const WidgetFrame view{widget().extent()};
    const WidgetFrame inside = content->frameIn(view);
    const float slack = view.size[a] - inside.size[a];
    const float start = slack >= 0 ? (horizontal ? 0 : slack) : glm::clamp(inside.origin[a] + distance, slack, 0.f);
    content->position[a] += start - inside.origin[a];

    if (!thumb) return;
    thumb->object().setActive(slack < 0);
    if (slack >= 0) return;
    thumb->anchorMin[a] = -start / inside.size[a];
    thumb->anchorMax[a] = (view.size[a] - start) / inside.size[a];
}

} // namespace redoubt
