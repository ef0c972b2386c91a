#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/widget.h"

namespace redoubt {

class DrawList;
class Text;

/// Adds the widgets, and over them this frame's immediate-mode drawing.
void drawInterface(DrawList& list);

/// A screen point at which a pointer would press the control whose object has this name. Empty when every such control
/// is hidden, covered or off the screen. "Parent/Name" asks for one somewhere below an object named Parent.
std::optional<Vec2> pointOfControl(std::string_view name);
/// The middle of every control that a pointer could press now.
std::vector<Vec2> reachableControls();
/// Every text that is drawn on the screen now, in drawing order.
std::vector<Text*> visibleTexts();
/// What a player would trip over in the texts on show, one line each: words with no phrase in the language or a glyph
/// that no font has, words set below `smallestShare` of their size or too large for their rectangle even so, and words
/// that leave the screen or cross the edge of the framed shape that they are drawn on.
std::vector<std::string> textFaults(float smallestShare = 0.8f);

} // namespace redoubt
