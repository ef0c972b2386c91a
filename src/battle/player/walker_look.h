#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

/// What the walker's two look axes share. They read as rates, so the turn does not depend on the frame rate.
class WalkerLook : public Component {
public:
    float aimSens = 2;
    float normalSens = 6;
    float speed = 1;
    float smooth = 0.5f;

protected:
    /// This frame's turn, in degrees.
    float turnOn(std::string_view axis, bool aiming) const;
};

/// Turns the walker left and right.
class playerrotate final : public WalkerLook {
    void onFrame() override;
};

/// Tilts the walker's view up and down.
class camerarotate final : public WalkerLook {
public:
    float minimumY = -70;
    float maximumY = 70;
    float rotationY = 0; ///< Upward.

private:
    void onFrame() override;
};

} // namespace redoubt
