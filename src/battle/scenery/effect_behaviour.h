#pragma once

#include "platform/scene/scene_object.h"

// What visual effects need besides their particles.
namespace redoubt {

/// Destroys its object some time after it came alive.
class ShortLived final : public Component {
public:
    explicit ShortLived(float seconds) : seconds_(seconds) {}

private:
    void onAlive() override { object().destroyAfter(seconds_); }

    float seconds_;
};

/// Stands its object upright however it or its parent is turned, so that smoke rises.
class Upright final : public Component {
    void onActivate() override { object().setRotation(noRotation); }
    void onFrame() override { object().setRotation(noRotation); }
};

/// Lets the light on its object die away.
class FadingLight final : public Component {
public:
    explicit FadingLight(float seconds) : seconds_(seconds) {}

private:
    void onAlive() override;
    void onFrame() override;

    float seconds_;
    float lossPerSecond_ = 0;
};

/// Lays its object on the ground just below, or switches it off when it is in the air.
class OnGround final : public Component {
public:
    explicit OnGround(LayerMask ground) : ground_(ground) {}

private:
    void onFirstFrame() override;

    LayerMask ground_;
};

} // namespace redoubt
