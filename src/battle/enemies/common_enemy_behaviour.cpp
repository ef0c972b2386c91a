/*
 * Takes damage off an enemy's health and tells the enemy's own object what came of it. A hit
 * arrives through hurtEnemyAt, which goes by way of a PartDetector when the part has one, and ends
 * in CommonEnemyBehaviour::ApplyDamage. That plays the hit sound and shows the bar while health
 * remains, or marks the enemy dead and sends the death message.
 */
#include "battle/enemies/common_enemy_behaviour.h"

#include <algorithm>

#include "battle/enemies/battlefield.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"

namespace redoubt {
namespace {

constexpr float fullBarHealth = 100;
constexpr float barSeconds = 1.4f;
constexpr float aimMarkSeconds = 1;
constexpr float hitKillDelay = 0.3f;

} // namespace

void CommonEnemyBehaviour::ApplyDamage(float damageVal, std::string_view part, float delayDestroyRef, bool useForce) {
    // Both are stored before the death message goes out, because a soldier's DiedAtBase and
    // collapse read them.
    canUseForce = useForce;
    delayDestroy = delayDestroyRef;
    if (hasDied()) return HideBar();

    if (part == "Head") {
        isheadShot = true;
        // A strong round does to the head at least what it would have done to the body.
        damageVal = std::max(damageVal, headHitDamage);
    }
    health -= damageVal;

    if (health > 0) {
        soundAt(object(), hitSound);
        showBar();
        object().send("gotHitAtBase");
        return;
    }
    // The state turns dead before ObjectDead runs, so a later hit stops at the hasDied check and
    // the death is announced once.
    health = 0;
    enemyState = State::dead;
    isDead = true;
    if (deadSound) soundAt(object(), deadClips.empty() ? deadSound : anyOf(deadClips));
    ObjectDead();
}

void CommonEnemyBehaviour::showBar() {
    if (!healthSlider || !canShowSlider) return;
    healthSlider->object().setActive(true);
    healthSlider->setFill(health / fullBarHealth);
    // Dropping the pending hide lets the bar stay 1.4 seconds from the latest hit, not from the
    // first.
    cancelCalls("HideBar");
    callAfter(barSeconds, "HideBar", &CommonEnemyBehaviour::HideBar);
}

void CommonEnemyBehaviour::HideBar() {
    if (healthSlider) healthSlider->object().setActive(false);
}

void CommonEnemyBehaviour::ObjectDead() {
    object().send("DiedAtBase");
    HideBar();
}

void CommonEnemyBehaviour::enemyOnTarget() {
    isOntarget = true;
    targetTime = now();
}

void CommonEnemyBehaviour::expireAimMark() {
    if (now() - targetTime > aimMarkSeconds) isOntarget = false;
}

void PartDetector::ApplyDamage(float d) {
    enemyController->ApplyDamage(d, partName, hitKillDelay, true);
}

void PartDetector::onActivate() {
    if (const auto sphere = object().get<SphereCollider>()) sphere->setEnabled(true);
    if (const auto body = object().get<RigidBody>()) body->setKinematic(false);
}

void hurtEnemyAt(SceneObject& part, float damage) {
    // The zone comes first because it supplies the part name; only a zone named "Head" brings the
    // head minimum.
    if (const auto zone = part.get<PartDetector>())
        zone->ApplyDamage(damage);
    else if (const auto enemy = part.root().get<CommonEnemyBehaviour>())
        enemy->ApplyDamage(damage, "normal", hitKillDelay, true);
}

} // namespace redoubt
