/*
 * Turns a DragArea's pointer callbacks into signals, and looks up the uppermost target at a pixel.
 */
#include "platform/ui/pointer_target.h"

#include <algorithm>

#include "platform/ui/private/pointer_router.h"

namespace redoubt {

void DragArea::pointerDown(const PointerEvent& event) {
    pressed.emit(*this, event);
}

void DragArea::pointerHeld(const PointerEvent& event) {
    held.emit(*this, event);
    if (event.delta == Vec2(0)) return;
    // A finger is noted at its first movement, so dragBegan comes before its first dragged, and a
    // still press sends no dragEnded.
    if (std::ranges::count(dragging_, event.finger) == 0) {
        dragging_.push_back(event.finger);
        dragBegan.emit(*this, event);
    }
    dragged.emit(*this, event);
}

void DragArea::pointerUp(const PointerEvent& event) {
    if (std::erase(dragging_, event.finger) > 0) dragEnded.emit(*this, event);
    released.emit(*this, event);
}

PointerTarget* targetAt(Vec2 pixel) {
    return TargetMap().at(pixel).get();
}

} // namespace redoubt
