#pragma once

#include "platform/animation/animator.h"

namespace redoubt {

/// Puts what an animal does into the parameters of its state machine.
class AnimalAnimationController final : public Component {
public:
    Ref<Animator> animator;
    /// Each animal takes one of these, so that a herd does not move as one.
    std::vector<AnimationSet> runTimeAnimators;

    void PlayIdle() { setGait(false, false); }
    void PlayWalk() { setGait(true, false); }
    void PlayRunning() { setGait(false, true); }
    void PlayAttackAnim();
    void StopAttackAnim() { animator->setBool("Attack", false); }
    void StopRunning() { animator->setBool("Run", false); }
    void StopWalk() { animator->setBool("Walk", false); }
    void PlayEat() { animator->setBool("Eat", true); }
    void StopEat() { animator->setBool("Eat", false); }
    void PlayHitAnim() { animator->setTrigger("Hit"); }
    void PlayDieAnim();

private:
    void onAlive() override;
    void onMessage(const Message& message) override;

    void setGait(bool walk, bool run);
};

} // namespace redoubt
