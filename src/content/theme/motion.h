#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt::theme {

/// Turns its widget at a steady rate, also while the game is paused.
class Spin final : public Component {
public:
    explicit Spin(float degreesPerSecond) : rate_(degreesPerSecond) {}

private:
    void onFrame() override;

    float rate_;
};

/// Fades its object in, each time it is shown.
class FadeIn final : public Component {
public:
    explicit FadeIn(float seconds) : seconds_(seconds) {}

private:
    void onActivate() override;

    float seconds_;
};

} // namespace redoubt::theme
