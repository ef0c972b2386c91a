#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

/// Shakes its object's local rotation, and leaves it at none: it needs a node of its own.
class CameraShake final : public Component {
public:
    bool debugMode = false; ///< Shakes once at the start.
    float shakeAmount = 0;  ///< Degrees.
    float shakeDuration = 0;
    bool isRunning = false;
    bool smooth = false;
    float smoothAmount = 5;

    /// Adds to whatever shake is going on.
    void ShakeCamera(float amount = 0, float duration = 0);

private:
    void onFirstFrame() override;
    void onDeactivate() override;
    Routine shake();
    void settle();

    float startAmount = 0;
    float startDuration = 0;
};

} // namespace redoubt
