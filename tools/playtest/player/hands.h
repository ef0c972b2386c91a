#pragma once

#include <set>

#include "platform/core/math.h"
#include "platform/input/input_event.h"

namespace redoubt {

/// A person's mouse and keyboard: the only way in which the playtest's player touches the game.
class Hands {
public:
    /// Keeps the key of a named control, or a key itself, down for this frame.
    void hold(std::string_view control);
    void hold(Key key) { wanted_.insert(key); }
    /// Presses it in this frame, unless it is still down from the last.
    void tap(std::string_view control);
    /// Clicks the first of these controls that can be reached; false when there is none.
    bool clickAny(std::initializer_list<std::string_view> controls);
    /// Moves the mouse by about so many degrees, right and up, but no faster than a wrist.
    void turn(Vec2 degrees);

    /// Presses what was asked for since the last call, and lets go of the rest.
    void commit();

private:
    std::set<Key> held_;
    std::set<Key> wanted_;
};

} // namespace redoubt
