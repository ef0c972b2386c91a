#pragma once

#include <optional>
#include <string>

#include "platform/input/input_event.h"
#include "platform/ui/pointer_target.h"

namespace redoubt {

/// Pressed by a finger, the mouse, or its key while nothing covers it.
class Button final : public PointerTarget {
public:
    bool interactable = true; ///< Without it the whole button is greyed.
    bool lit = false;         ///< Looks pressed without being so.
    std::optional<Key> key;
    std::string control;               ///< A named button of the input that presses it too.
    Color pressedShade{0, 0, 0, 0.2f}; ///< Mixed, by its opacity, into the graphic on this object while held.

    Signal<> pressed, released;
    /// A pointer clicks when it comes up inside, a key when it goes down.
    Signal<> clicked;

    bool held() const { return holders_ > 0 || heldByKey_; }

private:
    friend class PointerRouter;

    void pointerDown(const PointerEvent& event) override;
    void pointerUp(const PointerEvent& event) override;
    void onDeactivate() override;

    bool keyWentDown() const;
    void pressByKey();
    void releaseKeyIfUp();

    int holders_ = 0;
    bool heldByKey_ = false;
};

} // namespace redoubt
