/*
 * Turns pointer presses, counted in holders_, and a key press, kept in heldByKey_, into pressed,
 * released and clicked signals; held() joins the two.
 */
#include "platform/ui/button.h"

#include "platform/input/input.h"

namespace redoubt {

void Button::pointerDown(const PointerEvent&) {
    if (interactable && ++holders_ == 1) pressed.emit(*this);
}

void Button::pointerUp(const PointerEvent& event) {
    // A press on a greyed button was not counted, so its release finds zero here.
    if (holders_ == 0) return;
    if (--holders_ > 0) return;
    released.emit(*this);
    if (event.inside && interactable) clicked.emit(*this);
}

void Button::onDeactivate() {
    const bool wasHeld = held();
    // Cleared before the signal, so that a listener that asks held() gets false.
    holders_ = 0;
    heldByKey_ = false;
    if (wasHeld) released.emit(*this);
}

bool Button::keyWentDown() const {
    return interactable && ((key && input().keyPressed(*key)) || input().buttonPressed(control));
}

void Button::pressByKey() {
    heldByKey_ = true;
    pressed.emit(*this);
    clicked.emit(*this);
}

void Button::releaseKeyIfUp() {
    if (!heldByKey_ || (key && input().keyHeld(*key)) || input().buttonHeld(control)) return;
    heldByKey_ = false;
    released.emit(*this);
}

} // namespace redoubt
