#pragma once

#include "platform/scene/signal.h"
#include "platform/ui/widget.h"

namespace redoubt {

/// A finger, or the mouse with its left button.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};   ///< Pixels from the bottom left.
    Vec2 delta{0};      ///< Since the last frame.
    bool inside = true; ///< Over the widget that it went down on.
};

/// Takes the pointers that go down on its widget, which keeps them from whatever lies under it. Each pointer that
/// goes down also comes up; one that is taken away, or whose target is hidden, comes up outside.
class PointerTarget : public WidgetPart {
public:
    /// Whether the free mouse rests on it.
    bool hovered() const { return hovered_; }

protected:
    friend class PointerRouter;

    virtual void pointerDown(const PointerEvent&) {}
    /// Every frame while the pointer is down.
    virtual void pointerHeld(const PointerEvent&) {}
    virtual void pointerUp(const PointerEvent&) {}
    /// Whether it keeps a pointer that moves, rather than losing it to a list that scrolls.
    virtual bool keepsDrags() const { return false; }

private:
    bool hovered_ = false;
};

/// Only keeps pointers, and the keys of buttons, from what lies under it.
class Blocker final : public PointerTarget {};

/// Reports the pointers that go down on it and are dragged.
class DragArea final : public PointerTarget {
public:
    /// While this is the uppermost target at the middle of the screen, the mouse is captured and drags it. So any
    /// panel that covers it frees the pointer.
    bool capturesMouse = false;

    Signal<PointerEvent> pressed, released;
    Signal<PointerEvent> held; ///< In every frame between the two, moving or not.
    Signal<PointerEvent> dragBegan, dragged, dragEnded;

private:
    void pointerDown(const PointerEvent& event) override;
    void pointerHeld(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

    std::vector<int> dragging_;
};

/// The uppermost target at a screen point.
PointerTarget* targetAt(Vec2 pixel);

} // namespace redoubt
