/*
 * Links animation clips and animators to what their objects do: clips get events, footstep events
 * become sounds, and measured movement becomes animator values.
 */
#include "battle/enemies/animation_hooks.h"

#include "battle/enemies/battlefield.h"
#include "foundation/constants.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void AnimationPrepare::onFirstFrame() {
    for (const AnimationEventData& data : animationEvents)
        for (const auto& event : data.events) data.motionClip.addEvent(event.eventTime, event.functionName);
}

void AnimationEventReceiver::FootStep() {
    // One clip is picked at random for each step, so repeated steps vary.
    if (Constants::isSoundOn()) footStepsSoundSource->playOneShot(anyOf(footStepsClips));
}

void AnimationEventReceiver::onMessage(const Message& message) {
    message.answer("FootStep", *this, &AnimationEventReceiver::FootStep);
}

void RandomStateAnimationBehaviour::operator()(Animator& animator) const {
    animator.setInteger("IdleAnimId", dice().whole(0, 1));
}

void Pace::onFrame() {
    // Anything faster has been put somewhere else, and did not walk there.
    constexpr float fastestGait = 30;
    // A frame that took no time would divide by zero.
    if (frameTime() <= 0) return;
    // Height is dropped, so falling or climbing does not count as walking.
    const Vec3 here = object().position() * Vec3(1, 0, 1);
    // The first frame after activation has no earlier position and gives a speed of 0. Later, 0.1
    // metres in 0.02 seconds gives 5.
    const Vec3 velocity = (here - last_.value_or(here)) / frameTime();
    // Stored before the test for a jump, so that the next frame measures from the new place.
    last_ = here;
    if (glm::length(velocity) > fastestGait) return;
    Animator& animator = *object().get<Animator>();
    animator.setFloat("Speed", glm::length(velocity));
    animator.setFloat("Drift", glm::dot(unit(velocity), object().right()));
}

} // namespace redoubt
