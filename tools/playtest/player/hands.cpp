/*
 * Collects the keys wanted in a frame and lets commit send only the changes, while pointer and
 * mouse movements go out at once.
 */
#include "playtest/player/hands.h"

#include "platform/input/input.h"
#include "platform/ui/interface.h"
#include "playtest/game_run.h"

namespace redoubt {
namespace {

constexpr float degreesPerCount = 0.12f;
constexpr float fastestTurn = 220; // Degrees a second.

} // namespace

void Hands::hold(std::string_view control) {
    hold(input().keyFor(control).value());
}

// Called in every frame, this presses and releases by turns: a held key is not asked for again, so
// commit lets it go.
void Hands::tap(std::string_view control) {
    if (!held_.contains(input().keyFor(control).value())) hold(control);
}

bool Hands::clickAny(std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) {
        if (const auto point = pointOfControl(control)) {
            input().send(PointerMoveEvent{*point});
            hold(Key::MouseLeft);
            return true;
        }
    }
    return false;
}

// Scaling keeps the direction of a turn that is too fast. Within the limit, 6 degrees become 50
// counts.
void Hands::turn(Vec2 degrees) {
    const float limit = fastestTurn * GameRun::frame;
    if (glm::length(degrees) > limit) degrees = glm::normalize(degrees) * limit;
    input().send(MouseTravelEvent{glm::round(degrees / degreesPerCount)});
}

void Hands::commit() {
    for (const Key key : held_)
        if (!wanted_.contains(key)) input().send(KeyEvent{key, false});
    for (const Key key : wanted_)
        if (!held_.contains(key)) input().send(KeyEvent{key, true});
    held_ = std::exchange(wanted_, {});
}

} // namespace redoubt
