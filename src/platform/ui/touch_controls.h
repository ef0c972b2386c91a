#pragma once

#include <optional>
#include <string>

#include "platform/ui/pointer_target.h"

namespace redoubt {

/// An on-screen control that feeds the input's named axes or buttons.
class TouchControl : public WidgetPart {
public:
    /// Whether it fades back, through its object's `OpacityGroup`, while the player is not using the touch screen.
    bool restsWithoutTouch = true;

protected:
    void onFrame() override;
};

/// Holds a named button while a finger holds the `Button` on its object, and lights that button while a key does.
class TouchButton final : public TouchControl {
public:
    explicit TouchButton(std::string name) : name_(std::move(name)) {}

private:
    void onAlive() override;
    void onFrame() override;

    std::string name_;
};

/// Turns the drags of the `DragArea` on its object into two axes that read as rates.
class TouchPad final : public TouchControl {
public:
    float ratePerUnit = 0.06f; ///< What the axes read while the finger moves one canvas unit a second.

    TouchPad(std::string xAxis, std::string yAxis) : xAxis_(std::move(xAxis)), yAxis_(std::move(yAxis)) {}

private:
    void onAlive() override;
    void onDeactivate() override { feed({}); }
    void drag(PointerEvent event);
    void feed(Vec2 rate);

    std::string xAxis_, yAxis_;
};

/// Feeds two axes with how far its knob is pushed from the middle of the knob's parent, up to 1.
class TouchStick final : public TouchControl {
public:
    Ref<Widget> knob;
    float reach = 56;
    std::string rimButton; ///< Held while the finger is well past the reach.

    TouchStick(std::string xAxis, std::string yAxis) : xAxis_(std::move(xAxis)), yAxis_(std::move(yAxis)) {}

private:
    void onAlive() override;
    void onDeactivate() override { push({}); }
    void push(Vec2 offset);

    std::string xAxis_, yAxis_;
};

/// Shows its object, through an `OpacityGroup`, only while the player uses the given device.
class DeviceHint final : public WidgetPart {
public:
    enum class Device { keys, touch };

    explicit DeviceHint(Device device) : device_(device) {}

private:
    void onActivate() override { onFrame(); }
    void onFrame() override;

    Device device_;
};

/// Puts its widget under a thumb while the player uses touch, and out of the way while they use keys.
class DevicePlacement final : public WidgetPart {
public:
    DevicePlacement(const Placement& touch, const Placement& keys) : touch_(touch), keys_(keys) {}

private:
    void onActivate() override { onFrame(); }
    void onFrame() override;

    Placement touch_, keys_;
};

} // namespace redoubt
