/*
 * Translates calls such as PlayAttackAnim into Animator parameters, once onAlive has found the
 * animator and picked one of the animation sets. Attacking and running exclude each other here:
 * starting one clears the other.
 */
#include "battle/animals/animal_animation.h"

#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

void AnimalAnimationController::onAlive() {
    if (!animator) animator = object().get<Animator>();
    if (!runTimeAnimators.empty()) animator->setAnimationSet(dice().pick(runTimeAnimators));
}

void AnimalAnimationController::onMessage(const Message& message) {
    message.answer("gotHitAtBase", *this, &AnimalAnimationController::PlayHitAnim);
}

void AnimalAnimationController::PlayAttackAnim() {
    StopRunning();
    animator->setBool("Attack", true);
}

void AnimalAnimationController::PlayDieAnim() {
    // Finds the animator itself, so that a death can be shown even before onAlive has run.
    if (!animator) animator = object().get<Animator>();
    animator->setTrigger("Die");
}

void AnimalAnimationController::setGait(bool walk, bool run) {
    StopAttackAnim();
    animator->setBool("Walk", walk);
    animator->setBool("Run", run);
}

} // namespace redoubt
