#pragma once

#include <string>

#include "platform/ui/image.h"
#include "platform/ui/pointer_target.h"

namespace redoubt {

/// A value chosen along the longer side of its widget.
class Slider final : public PointerTarget {
public:
    float minimum = 0;
    float maximum = 1;
    bool interactable = true;
    Ref<Image> fillImage;
    Ref<Widget> handle; ///< Its anchors follow the value.
    /// Named buttons of the input that move it while they are held.
    std::string lowerControl, raiseControl;

    Signal<float> changed;

    float value() const { return value_; }
    void setValue(float value);

private:
    void onActivate() override { showValue(); }
    void onFrame() override;
    void pointerDown(const PointerEvent& event) override { pointerHeld(event); }
    void pointerHeld(const PointerEvent& event) override;
    bool keepsDrags() const override { return true; }

    int axis() const;
    void showValue();

    float value_ = 0;
};

} // namespace redoubt
