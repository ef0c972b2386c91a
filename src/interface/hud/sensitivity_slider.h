#pragma once

#include "foundation/constants.h"
#include "platform/ui/slider.h"

namespace redoubt {

/// A slider of 0..1 stands for a look sensitivity of 0.5..1.5.
constexpr float lowestSensitivity = 0.5f;

inline void showSensitivity(Slider& slider) {
    slider.setValue(Constants::getSensitivity() - lowestSensitivity);
}

inline void storeSensitivity(const Slider& slider) {
    Constants::setSensitivity(slider.value() + lowestSensitivity);
}

} // namespace redoubt
