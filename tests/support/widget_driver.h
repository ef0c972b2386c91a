#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_event.h"
#include "platform/ui/interface.h" // textFaults, for the tests of screens

// Works the widgets as a player does, through real input events. Each call steps the frames that it needs.
namespace redoubt {

/// Clicks the control of that name (see `pointOfControl`) with the mouse. Fails the test when none can be pressed.
void press(std::string_view control);
/// The same with a finger.
void tap(std::string_view control);
void clickAt(Vec2 pixel);
void dragMouse(Vec2 from, Vec2 to);
void pressKey(Key key);

bool canPress(std::string_view control);
/// Whether a widget or the immediate-mode pass shows exactly this text, which is given in English.
bool isShown(std::string_view text);

} // namespace redoubt
