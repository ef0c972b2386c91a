/*
 * Turns an object by random angles that fade out, in one routine that reads its strength from the
 * fields each frame, so a shake added midway joins the running one.
 */
#include "battle/player/camera_shake.h"

#include "platform/scene/runtime.h"

namespace redoubt {

void CameraShake::ShakeCamera(float amount, float duration) {
    startAmount = shakeAmount += amount;
    startDuration = shakeDuration += duration;
    if (!isRunning) start(shake());
}

void CameraShake::onFirstFrame() {
    if (debugMode) ShakeCamera();
}

// Stopping the routine skips its own ending, so the rotation and the flag are reset here.
void CameraShake::onDeactivate() {
    if (!isRunning) return;
    stopRoutines();
    shakeAmount = shakeDuration = 0;
    settle();
}

Routine CameraShake::shake() {
    isRunning = true;
    while (shakeDuration > 0.01f) {
        if (frameTime() > 0) {
            const Quat offset = fromAngles(dice().inUnitSphere() * shakeAmount);
            shakeAmount = startAmount * shakeDuration / startDuration;
            // This takes off a share, not a fixed step: from 1 it needs about 4.6 seconds to reach
            // 0.01.
            shakeDuration = lerp(shakeDuration, 0.0f, frameTime());
            object().setLocalRotation(smooth ? lerp(object().localRotation(), offset, frameTime() * smoothAmount)
                                             : offset);
        }
        co_await nextFrame();
    }
    settle();
}

void CameraShake::settle() {
    object().setLocalRotation(noRotation);
    isRunning = false;
}

} // namespace redoubt
