/*
 * Shifts the stored sensitivity by one offset both ways: slider 0 means 0.5, and slider 1 means
 * 1.5.
 */
#pragma once

#include "foundation/constants.h"
#include "platform/ui/slider.h"

namespace redoubt {

constexpr float sensitivityAtZero = 0.5f;

inline void showSensitivity(Slider& slider) {
    slider.setValue(Constants::getSensitivity() - sensitivityAtZero);
}

inline void storeSensitivity(const Slider& slider) {
    Constants::setSensitivity(slider.value() + sensitivityAtZero);
}

} // namespace redoubt
