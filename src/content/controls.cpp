#include "content/controls.h"

#include "platform/input/input.h"

namespace redoubt {
namespace {

/// The walker turns 3 degrees for each unit, so this is 0.12 degrees for each count of the mouse.
constexpr float lookPerCount = 0.04f;

// F, G, P, Space and back-quote are read directly by battle code, so nothing is bound to them.
constexpr std::pair<const char*, Key> buttons[] = {
    {"Fire1", Key::MouseLeft}, {"Aim", Key::MouseRight},    {"Reload", Key::R},      {"ThrowGrenade", Key::Q},
    {"Melee", Key::V},         {"CycleWeapons", Key::Tab},  {"Fire2", Key::Shift},   {"Crouch", Key::C},
    {"Jump", Key::X},          {"Action", Key::E},

    {"Zoom", Key::MouseRight}, {"ZoomOut", Key::Digit1},    {"ZoomIn", Key::Digit2}, {"AutoFire", Key::Z},
    {"BuyAmmo", Key::B},       {"Rocket", Key::MouseRight}, {"AirStrike", Key::T},   {"MediPack", Key::H},
    {"Armour", Key::J},        {"SwitchRig", Key::Y},       {"Left", Key::A},        {"Right", Key::D},
    {"Pause", Key::Escape},
};

struct KeyAxis {
    const char* name;
    Key negative;
    Key positive;
};

constexpr KeyAxis axes[] = {
    {"Horizontal", Key::A, Key::D},   {"Horizontal", Key::Left, Key::Right},          {"Vertical", Key::S, Key::W},
    {"Vertical", Key::Down, Key::Up}, {"CycleWeapons", Key::WheelDown, Key::WheelUp},
};

} // namespace

void installControls() {
    for (const auto& [name, key] : buttons) input().bindButton(name, key);
    for (const KeyAxis& axis : axes) {
        input().bindAxis(axis.name, axis.negative, -1);
        input().bindAxis(axis.name, axis.positive, 1);
    }
    input().bindMouseRate("Mouse X", {lookPerCount, 0});
    input().bindMouseRate("Mouse Y", {0, lookPerCount});
}

} // namespace redoubt
