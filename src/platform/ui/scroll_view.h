#pragma once

#include "platform/ui/pointer_target.h"

namespace redoubt {

/// Moves `content`, a child that may be larger than this widget, by drags and the wheel. Pair it with a `Clip`.
class ScrollView final : public PointerTarget {
public:
    Ref<Widget> content;
    bool horizontal = false;
    Ref<Widget> thumb; ///< Spans the share of its parent that is in view, and hides when everything is.

    /// Towards the end of the list, in canvas units.
    void scrollBy(float distance);

private:
    void onFirstFrame() override { scrollBy(-unlimited); }
    void onFrame() override;
    void pointerDown(const PointerEvent&) override;
    void pointerHeld(const PointerEvent& event) override;
    void pointerUp(const PointerEvent&) override { held_ = false; }
    bool keepsDrags() const override { return true; }

    int axis() const { return horizontal ? 0 : 1; }
    void slide(float distance);

    float speed_ = 0;
    bool held_ = false;
};

} // namespace redoubt
