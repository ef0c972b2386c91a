/*
 * Turns calls into animator parameters. A bool such as "Walk" holds until it is set back, while a
 * trigger such as "Fire" asks for one action. Firing, attacking and dying clear "Walk" before they
 * set their trigger; "Aim", once set, is not cleared here.
 */
#include "battle/enemies/soldier_animation.h"

#include "platform/animation/animator.h"
#include "platform/core/format.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void EnemyAnimationController::StartWalking() {
    animator->setBool("Walk", true);
}

void EnemyAnimationController::StopWalking() {
    animator->setBool("Walk", false);
}

void EnemyAnimationController::StartRunning() {
    animator->setBool("canRun", true);
}

void EnemyAnimationController::StopRunning() {
    animator->setBool("canRun", false);
}

void EnemyAnimationController::PlayHideAnimation() {
    animator->setBool("canHide", true);
}

void EnemyAnimationController::StopHideAnimation() {
    animator->setBool("canHide", false);
}

void EnemyAnimationController::TakeAim() {
    animator->setBool("Aim", true);
}

void EnemyAnimationController::PlayFireAnimation() {
    StopWalking();
    animator->setTrigger("Fire");
}

void EnemyAnimationController::PlayAttackAnimation() {
    StopWalking();
    animator->setTrigger("AttackP");
}

void EnemyAnimationController::PlayReloadAnimation() {
    animator->setTrigger("Reload");
}

void EnemyAnimationController::PlayForwardRole() {
    animator->setTrigger("forwardRole");
}

void EnemyAnimationController::PlayHit() {
    constexpr float secondsBetweenFlinches = 1.2f;
    // A hit that comes too soon leaves hitLastTime alone, so under steady fire he still flinches
    // about every 1.2 seconds.
    if (now() - hitLastTime <= secondsBetweenFlinches) return;
    animator->setTrigger("Hit");
    hitLastTime = now();
}

void EnemyAnimationController::PlayDieAnimation() {
    // Both bools are cleared first, so that neither still asks for hiding or walking when the
    // death trigger is set.
    StopHideAnimation();
    StopWalking();
    triggerAnyDeath(*animator);
}

void triggerAnyDeath(Animator& animator) {
    animator.setTrigger(format("Die{}", dice().whole(1, 4)));
}

} // namespace redoubt
