#pragma once

#include "platform/scene/component.h"

namespace redoubt {

class Animator;

/// Puts what a soldier does into the parameters of his state machine.
class EnemyAnimationController final : public Component {
public:
    Ref<Animator> animator;
    float hitLastTime = 0;

    void StartWalking();
    void StopWalking();
    void StartRunning();
    void StopRunning();
    void PlayHideAnimation();
    void StopHideAnimation();
    /// Brings the weapon up, where it stays whenever he stands still.
    void TakeAim();
    void PlayFireAnimation();
    void PlayAttackAnimation();
    void PlayReloadAnimation();
    void PlayForwardRole();
    void PlayHit();
    void PlayDieAnimation();

private:
    void onAlive() override { hitLastTime = now(); }
};

/// Fires one of the triggers "Die1" to "Die4".
void triggerAnyDeath(Animator& animator);

} // namespace redoubt
