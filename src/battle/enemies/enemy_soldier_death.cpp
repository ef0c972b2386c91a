/*
 * Plays a soldier's reaction to a hit and carries out his death. DiedAtBase first ends his pending
 * calls, routines and movement, then hands the body to the ragdoll, and finally schedules the kill
 * report and the removal of the corpse.
 */
#include "battle/enemies/battlefield.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/enemies/ragdoll.h"
#include "battle/enemies/route.h"
#include "battle/enemies/soldier_animation.h"
#include "battle/stage/kill_kind.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "platform/animation/animator.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

Vec3 pushAgainstMotion(const RigidBody& body, int least, int most) {
    // Only the direction of motion counts, not its speed; the strength is drawn between the two
    // limits.
    return -unit(body.velocity()) * static_cast<float>(dice().whole(least, most));
}

} // namespace

void EnemySoldier::gotHitAtBase() {
    enemyAnimator->PlayHit();
}

void EnemySoldier::DiedAtBase() {
    enemyState = State::dead;
    // This must come before the kill report is scheduled below, or it would cancel that as well.
    cancelAllCalls();
    stopRoutines();
    // A burst stopped halfway can no longer switch off its own flash.
    if (muzzleFlash) muzzleFlash->setActive(false);
    standStill();
    enemyAnimator->StopHideAnimation();
    stopForGood(*enemyMovement);
    collapse();

    callAfter(delayDestroy, "decrementWithDelay", &EnemySoldier::decrementWithDelay);
    object().destroyAfter(corpseSeconds);
    if (hub().soundController) hub().soundController->PlayGivenSound(deadSound);
    dropLooseParts();
}

void EnemySoldier::collapse() {
    // A running animator would keep posing the bones against the ragdoll.
    enemyAnimator->animator->setEnabled(false);
    const auto ragdoll = object().getInChildren<QZRagdollController>();
    if (!ragdoll) return;

    RigidBody& body = object().getOrAdd<RigidBody>();
    ragdoll->setEnabled(true);
    ragdoll->EnableRagdoll();
    // The push works against the velocity, so this gives it a direction: he is thrown backward
    // from where he faces.
    body.setVelocity(object().forward());
    if (!canUseForce) return;
    const Vec3 push = pushAgainstMotion(body, 3000, 5999);
    body.addForce(push);
    body.addTorque(push);
}

void EnemySoldier::dropLooseParts() {
    for (const auto& part : breakingParts) {
        RigidBody& body = part->getOrAdd<RigidBody>();
        const Vec3 push = pushAgainstMotion(body, 3000, 6999);
        body.addRelativeForce(push);
        body.addTorque(push);
    }
}

void EnemySoldier::decrementWithDelay() {
    reportKill(killKind::soldier, isheadShot);
}

} // namespace redoubt
