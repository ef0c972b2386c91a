#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"

namespace redoubt {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in one frame. Every finger is seen as `Began` in one frame and as `Ended` in a later one.
struct Touch {
    /// The finger that the captured mouse stands in for. It belongs to the look area alone, and its position runs
    /// past the edges of the screen.
    static constexpr int mouseFinger = -1;

    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0}; ///< Pixels from the bottom left.
    glm::vec2 delta{0};    ///< Since the last frame.
};

/// The one gateway for real and scripted input, and the state of keys, pointer, touches and named controls that
/// holds for a frame. A press and its release within one frame read as held for that frame.
class Input {
public:
    /// Queues an event for the next frame.
    void send(const InputEvent& event);
    /// Turns the queued events into this frame's state. `realFrameTime` ignores the time scale.
    void beginFrame(float realFrameTime, glm::vec2 screenSize);

    bool keyHeld(Key key) const;
    bool keyPressed(Key key) const;
    bool keyReleased(Key key) const;
    /// The control that took a key press has spent it: for the rest of the frame the key no longer reads as pressed,
    /// so that one press makes one step.
    void spendKeyPress(Key key);
    /// Whether the key went down in this frame, spent or not.
    bool keyWentDown(Key key) const;

    /// Where the free pointer is. While it is captured, widgets ignore it and the mouse buttons.
    glm::vec2 pointerPosition() const { return pointer_; }
    float wheel() const { return wheel_; }
    /// In the order in which the fingers came down.
    std::span<const Touch> touches() const { return touches_; }
    /// Whether the player last used a finger rather than the keys or the mouse.
    bool usingTouch() const { return usingTouch_; }
    bool focused() const { return focused_; }

    /// Asks for the mouse to steer the view rather than point. Bindings feed the named controls only while the
    /// pointer is captured, which it is while it is asked for and the window has the focus.
    void capturePointer(bool capture);
    bool pointerCaptured() const { return captureWanted_ && focused_; }
    bool wantsPointer() const { return captureWanted_; }

    // Named controls. An axis and a button may share a name; an unknown name reads as released.
    float axis(std::string_view name) const;
    bool buttonHeld(std::string_view name) const;
    bool buttonPressed(std::string_view name) const;
    bool buttonReleased(std::string_view name) const;

    /// For on-screen controls. The value is added to the bindings' and stays until it is fed again.
    void feedAxis(std::string_view name, float value);
    void feedButton(std::string_view name, bool down);

    void bindButton(std::string_view name, Key key);
    /// While the key is held, the axis gains `value`.
    void bindAxis(std::string_view name, Key key, float value);
    /// The axis gains the captured mouse's travel per second along `perCount`, whose length scales it.
    void bindMouseRate(std::string_view name, glm::vec2 perCount);
    /// Scales an axis, whatever feeds it.
    void setAxisScale(std::string_view name, float scale);
    /// The first key bound to a button, to show beside its on-screen control.
    std::optional<Key> keyFor(std::string_view button) const;

    /// The touch layer's setting for sharing the screen with widgets.
    int widgetCompatibility = 0;

private:
    struct Switch {
        bool held = false;
        bool pressed = false;
        bool released = false;
        bool spent = false;

        void set(bool down);
        void settle() { pressed = released = spent = false; }
    };

    struct Button {
        std::vector<Key> keys;
        Switch state;
        bool fed = false;
        bool fedThisFrame = false;
    };

    struct Axis {
        std::vector<std::pair<Key, float>> keys;
        glm::vec2 perCount{0};
        float fed = 0;
        float scale = 1;
    };

    /// Each returns false when the event would undo something that this frame has yet to see.
    bool apply(const KeyEvent& event);
    bool apply(const PointerMoveEvent& event);
    bool apply(const MouseTravelEvent& event);
    bool apply(const WheelEvent& event);
    bool apply(const TouchEvent& event);
    bool apply(const FocusEvent& event);

    void ageTouches();
    void moveMouseFinger(glm::vec2 screenSize);
    void refresh(Button& button);
    bool drivesControls(Key key) const;
    Touch* findTouch(int finger);
    const Switch* findButton(std::string_view name) const;

    std::deque<InputEvent> queue_;
    std::array<Switch, keyCount> keys_{};
    std::array<bool, keyCount> spentOnWidgets_{};
    std::vector<Touch> touches_;
    std::map<std::string, Button, std::less<>> buttons_;
    std::map<std::string, Axis, std::less<>> axes_;
    glm::vec2 pointer_{0};
    glm::vec2 travel_{0};
    glm::vec2 travelRate_{0};
    float wheel_ = 0;
    bool usingTouch_ = false;
    bool focused_ = true;
    bool captureWanted_ = false;
};

/// This run's input.
Input& input();

} // namespace redoubt
