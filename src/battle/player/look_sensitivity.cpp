#include "battle/player/look_sensitivity.h"

#include <algorithm>

#include "battle/player/walker_look.h"
#include "foundation/constants.h"
#include "platform/input/input.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

void LookSensitivity::onFrame() {
    const float scale = std::clamp(Constants::getSensitivity(), 0.5f, 1.5f);
    input().setAxisScale("Mouse X", scale);
    input().setAxisScale("Mouse Y", scale * tiltScale());
}

// The turn slows down while zoomed, but the tilt only while "Aim" is held, and our zoom control is a switch.
float LookSensitivity::tiltScale() const {
    const auto inventory = object().get<weaponselector>();
    if (!inventory || !inventory->isZoomed || input().buttonHeld("Aim")) return 1;
    const camerarotate& tilt = *object().getInChildren<camerarotate>();
    return tilt.aimSens / tilt.normalSens;
}

} // namespace redoubt
