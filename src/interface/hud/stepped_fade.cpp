/*
 * Loops until exact equality, so it needs setOpacity to clamp the last step at the end value.
 */
#include "interface/hud/stepped_fade.h"

namespace redoubt {

Routine fadeInSteps(Ref<OpacityGroup> group, float step, float interval) {
    const float end = step > 0 ? 1 : 0;
    while (group->opacity() != end) {
        group->setOpacity(group->opacity() + step);
        co_await seconds(interval);
    }
}

} // namespace redoubt
