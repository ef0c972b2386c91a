/*
 * Maps a share of time to a share of movement through the GLM easing curves, with both ends
 * settled before a curve is asked.
 */
#include "platform/ui/easing.h"

#include <glm/gtx/easing.hpp>

namespace redoubt {

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        // Leaves the switch for the last return, which hands t back unchanged.
        case Ease::linear: break;
        case Ease::inQuad: return glm::quadraticEaseIn(t);
        case Ease::outQuad: return glm::quadraticEaseOut(t);
        case Ease::inOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::outBack: return glm::backEaseOut(t);
        case Ease::inBounce: return glm::bounceEaseIn(t);
        case Ease::outBounce: return glm::bounceEaseOut(t);
        case Ease::inOutBounce: return glm::bounceEaseInOut(t);
    }
    return t;
}

} // namespace redoubt
