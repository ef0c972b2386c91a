#include "battle/player/look_sensitivity.h"

#include <algorithm>

#include "foundation/constants.h"
#include "platform/input/input.h"

namespace redoubt {

void LookSensitivity::onFrame() {
    const float scale = std::clamp(Constants::getSensitivity(), 0.5f, 1.5f);
    input().setAxisScale("Mouse X", scale);
    input().setAxisScale("Mouse Y", scale);
}

} // namespace redoubt
