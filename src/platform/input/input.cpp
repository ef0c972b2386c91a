#include "platform/input/input.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/scene/clock.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

size_t indexOf(Key key) {
    return static_cast<size_t>(key);
}

// Builds a `std::string` only for a name that is new, which is then added with defaults. Binding
// and feeding both come through here, so either may be first to use a name.
template <class Map>
auto& entry(Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found != map.end() ? found->second : map[std::string(name)];
}

struct InputReader final : System {
    InputReader() : System(Phase::input) {}
    void update() override { input.beginFrame(realFrameTime(), screen().size); }

    Input input;
};

} // namespace

// Edges are only added here, so a press and its release in one frame leave both set until
// `settle`. Repeating the present state makes no edge.
void Input::Switch::set(bool down) {
    if (down == held) return;
    held = down;
    (down ? pressed : released) = true;
}

void Input::send(const InputEvent& event) {
    queue_.push_back(event);
}

void Input::beginFrame(float realFrameTime, glm::vec2 screenSize) {
    for (Switch& key : keys_) key.settle();
    ageTouches();
    travel_ = {0, 0};
    wheel_ = 0;

    // A refused event stays at the front and holds back all behind it, so order is kept. For down,
    // up, down of one key, the first two are applied, and the second press waits for the next
    // frame, when `released` has been cleared.
    while (!queue_.empty() && std::visit([this](const auto& event) { return apply(event); }, queue_.front()))
        queue_.pop_front();

    // 10 counts in 0.02 s make 500 a second; a frame of no length gives 0 instead of a division by
    // zero.
    travelRate_ = realFrameTime > 0 ? travel_ / realFrameTime : glm::vec2(0);
    moveMouseFinger(screenSize);
    for (auto& [name, button] : buttons_) {
        button.state.settle();
        button.fedThisFrame = false;
        refresh(button);
    }
}

bool Input::apply(const KeyEvent& event) {
    Switch& key = keys_[indexOf(event.key)];
    if (event.down && key.released) return false;
    if (event.down && !key.held) {
        usingTouch_ = false;
        // The click that closes a panel must not also fire the gun behind it.
        spentOnWidgets_[indexOf(event.key)] = event.key >= Key::MouseLeft && !pointerCaptured();
    }
    key.set(event.down);
    return true;
}

bool Input::apply(const PointerMoveEvent& event) {
    // A click is seen where it happened, even if the pointer has already moved on.
    const Switch& click = keys_[indexOf(Key::MouseLeft)];
    if (click.pressed || click.released) return false;
    pointer_ = event.position;
    return true;
}

bool Input::apply(const MouseTravelEvent& event) {
    if (pointerCaptured()) travel_ += event.delta;
    return true;
}

bool Input::apply(const WheelEvent& event) {
    if (event.notches == 0) return true;
    wheel_ += event.notches;
    Switch& notch = keys_[indexOf(event.notches > 0 ? Key::WheelUp : Key::WheelDown)];
    // A notch has no release of its own, so both edges are set and `held` stays as it is. Several
    // notches one way make one press, while `wheel_` adds them up.
    notch.pressed = notch.released = true;
    return true;
}

bool Input::apply(const TouchEvent& event) {
    Touch* touch = findTouch(event.finger);
    if (event.kind == TouchEvent::Kind::Down) {
        // A finger that ended in this frame must be seen to end before it comes down again; a
        // repeated down of a live finger is dropped.
        if (touch) return touch->phase != TouchPhase::Ended;
        touches_.push_back({.finger = event.finger, .position = event.position});
        usingTouch_ = true;
        return true;
    }
    if (!touch || touch->phase == TouchPhase::Ended) return true;
    // With down, move and up queued together, this frame shows `Began`; by the next the finger has
    // aged to `Stationary`, and the move and the up both apply, their travel summed in `delta`.
    if (touch->phase == TouchPhase::Began) return false;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.kind == TouchEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

bool Input::apply(const FocusEvent& event) {
    focused_ = event.focused;
    if (focused_) return true;
    // Another window will get the releases.
    for (Switch& key : keys_) key.set(false);
    // These came down in this very frame, so nobody has seen them and they need no end.
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
    for (Touch& touch : touches_) touch.phase = TouchPhase::Ended;
    return true;
}

void Input::ageTouches() {
    std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
}

void Input::moveMouseFinger(glm::vec2 screenSize) {
    Touch* finger = findTouch(Touch::mouseFinger);
    const bool realFingers = touches_.size() > (finger ? 1u : 0u);
    const bool travelled = travel_ != glm::vec2(0);
    if (!finger) {
        if (!travelled || realFingers) return;
        touches_.push_back({.finger = Touch::mouseFinger, .position = screenSize / 2.0f, .delta = travel_});
        usingTouch_ = false;
    } else if (!pointerCaptured() || realFingers) {
        // The next frame's `ageTouches` removes it, and it starts anew at the middle of the screen
        // only when no real finger is left.
        finger->phase = TouchPhase::Ended;
    } else if (travelled) {
        finger->phase = TouchPhase::Moved;
        finger->delta = travel_;
        finger->position += travel_;
    }
}

Touch* Input::findTouch(int finger) {
    const auto found = std::ranges::find(touches_, finger, &Touch::finger);
    return found != touches_.end() ? &*found : nullptr;
}

bool Input::keyHeld(Key key) const {
    // A tap that went up again within the frame still counts, unless its press was spent.
    return keys_[indexOf(key)].held || keyPressed(key);
}

bool Input::keyPressed(Key key) const {
    const Switch& state = keys_[indexOf(key)];
    return state.pressed && !state.spent;
}

void Input::spendKeyPress(Key key) {
    keys_[indexOf(key)].spent = true;
}

bool Input::keyWentDown(Key key) const {
    return keys_[indexOf(key)].pressed;
}

bool Input::keyReleased(Key key) const {
    return keys_[indexOf(key)].released;
}

void Input::capturePointer(bool capture) {
    captureWanted_ = capture;
    if (capture) return;
    // Buttons held by keys let go at once rather than at the next frame; fed ones stay down.
    for (auto& [name, button] : buttons_) refresh(button);
}

bool Input::drivesControls(Key key) const {
    // A mouse button pressed while the pointer was free has no effect here until it is pressed
    // anew under capture.
    return pointerCaptured() && keyHeld(key) && !spentOnWidgets_[indexOf(key)];
}

void Input::refresh(Button& button) {
    const bool byKey = std::ranges::any_of(button.keys, [this](Key key) { return drivesControls(key); });
    // A key that was already down when the pointer was captured holds its button without pressing it anew.
    const bool fresh = button.fed || std::ranges::any_of(button.keys, [this](Key key) { return keyPressed(key); });
    const bool down = byKey || button.fed || button.fedThisFrame;
    if (down && !fresh && !button.fedThisFrame)
        button.state.held = true;
    else
        button.state.set(down);
}

const Input::Switch* Input::findButton(std::string_view name) const {
    const auto found = buttons_.find(name);
    return found != buttons_.end() ? &found->second.state : nullptr;
}

bool Input::buttonHeld(std::string_view name) const {
    const Switch* button = findButton(name);
    return button && button->held;
}

bool Input::buttonPressed(std::string_view name) const {
    const Switch* button = findButton(name);
    return button && button->pressed;
}

bool Input::buttonReleased(std::string_view name) const {
    const Switch* button = findButton(name);
    return button && button->released;
}

float Input::axis(std::string_view name) const {
    const auto found = axes_.find(name);
    if (found == axes_.end()) return 0;
    const Axis& axis = found->second;
    float byKeys = 0;
    for (const auto& [key, value] : axis.keys)
        if (drivesControls(key)) byKeys += value;
    const float byMouse = pointerCaptured() ? glm::dot(axis.perCount, travelRate_) : 0;
    // Only the keys' share is clamped: two keys of 1 each give 1, not 2, and with 0.5 fed, no
    // mouse travel and a scale of 2 the result is 3.
    return (std::clamp(byKeys, -1.0f, 1.0f) + byMouse + axis.fed) * axis.scale;
}

void Input::feedAxis(std::string_view name, float value) {
    entry(axes_, name).fed = value;
}

void Input::feedButton(std::string_view name, bool down) {
    Button& button = entry(buttons_, name);
    // Keeps a tap that is fed down and up within one frame: the button stays held after the up,
    // and `beginFrame` clears the flag, so the release shows in the next frame.
    button.fedThisFrame |= down && !button.fed;
    button.fed = down;
    refresh(button);
}

void Input::bindButton(std::string_view name, Key key) {
    entry(buttons_, name).keys.push_back(key);
}

void Input::bindAxis(std::string_view name, Key key, float value) {
    // Bindings add up and do not replace each other: the same key bound twice counts twice.
    entry(axes_, name).keys.emplace_back(key, value);
}

void Input::bindMouseRate(std::string_view name, glm::vec2 perCount) {
    entry(axes_, name).perCount = perCount;
}

void Input::setAxisScale(std::string_view name, float scale) {
    entry(axes_, name).scale = scale;
}

std::optional<Key> Input::keyFor(std::string_view button) const {
    const auto found = buttons_.find(button);
    if (found == buttons_.end() || found->second.keys.empty()) return std::nullopt;
    return found->second.keys.front();
}

Input& input() {
    return perRun<InputReader>().input;
}

} // namespace redoubt
