#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <variant>

namespace redoubt {

/// Anything that can be down or up. A notch of the wheel is a press and a release of its own key.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Escape, BackQuote, Tab, Enter, Backspace, Shift, Control, Alt, Up, Down, Left, Right,
    MouseLeft, MouseRight, MouseMiddle, WheelUp, WheelDown,
};
// clang-format on
constexpr int keyCount = static_cast<int>(Key::WheelDown) + 1;

/// The short text on a key cap: "R", "SHIFT", "LMB".
std::string_view keyLabel(Key key);

/// A key or a mouse button went down or came up. Repeats of a held key are harmless.
struct KeyEvent {
    Key key;
    bool down;
};

/// The free pointer is at this screen point: pixels from the bottom left.
struct PointerMoveEvent {
    glm::vec2 position;
};

/// The captured mouse travelled this far: right and up, in the mouse's own counts.
struct MouseTravelEvent {
    glm::vec2 delta;
};

struct WheelEvent {
    float notches; ///< Positive away from the player.
};

struct TouchEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int finger; ///< Any number from 0 up that stays the same while the finger is down.
    glm::vec2 position;
};

struct FocusEvent {
    bool focused;
};

using InputEvent = std::variant<KeyEvent, PointerMoveEvent, MouseTravelEvent, WheelEvent, TouchEvent, FocusEvent>;

} // namespace redoubt
