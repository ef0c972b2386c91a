/*
 * Runs a soldier's spells of firing, from the first aim to the call that ends them. checkToFire
 * serves those who stand still and openFireAtStop those who have reached a stop point. Riflemen
 * repeat fire(), a heavy soldier calls it once a spell, and both go through fireBurst to shoot; a
 * grenadier plays his throw and releases the grenade on a message. Each of these spells is closed
 * by HideOrRun, and gameOver holds back new shots.
 */
#include "battle/control/object_pool.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/enemy_grenade.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/enemies/soldier_animation.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/physics.h"
#include "platform/scene/runtime.h"
#include "weapons/projectiles/pooled_damage.h"

namespace redoubt {
namespace {

constexpr float rifleAimSeconds = 0.5f;
constexpr float heavyAimSeconds = 0.8f;
constexpr float grenadeReadySeconds = 0.2f;
constexpr float flashSeconds = 0.06f;
/// A shot carries: nearer than this it is as loud as at the muzzle, and it stays over the music across a street.
constexpr float shotCarries = 10; // metres

} // namespace

void EnemySoldier::checkToFire() {
    if (hasDied() || !standsStill()) return;
    box_.collider->setEnabled(true);
    facePlayer();
    standStill();
    enemyAnimator->StopHideAnimation();
    enemyMovement->pause();
    if (gameOver) return;

    // He may have ducked since his last spell, so the box returns to full height before he stands
    // up to fire.
    box_.restore();
    enemyState = State::firing;
    fireTime = now();
    enemyAnimator->TakeAim();
    if (isRifleman()) {
        fireBursts();
    } else if (typeId == heavyType) {
        callAfter(heavyAimSeconds, "fire", &EnemySoldier::fire);
        endSpellAfter(dice().between(attackTime - 1, attackTime));
    } else if (typeId == grenadierType) {
        GernadeFire();
        endSpellAfter(dice().between(1.5f, 2));
    }
}

void EnemySoldier::openFireAtStop() {
    enemyAnimator->TakeAim();
    if (isRifleman()) {
        fireBursts();
    } else if (typeId == heavyType) {
        callAfter(fireRate, "fire", &EnemySoldier::fire);
        endSpellAfter(attackTime);
    } else if (typeId == grenadierType) {
        callAfter(grenadeReadySeconds, "GernadeFire", &EnemySoldier::GernadeFire);
        endSpellAfter(dice().between(attackTime - 1, attackTime));
        box_.restore();
    }
}

void EnemySoldier::fireBursts() {
    callRepeating(rifleAimSeconds, fireRate, "fire", &EnemySoldier::fire);
    // With an attackTime of 5 the spell ends after 3 to 5 seconds. At a fireRate of 2, bursts fall
    // due at 0.5 and 2.5 seconds, and at 4.5 if the spell lasts that long.
    endSpellAfter(dice().between(attackTime - 2, attackTime));
}

void EnemySoldier::endSpellAfter(float delay) {
    callAfter(delay, "HideOrRun", &EnemySoldier::HideOrRun);
}

void EnemySoldier::fire() {
    if (gameOver) return;
    enemyMovement->pause();
    enemyAnimator->StopWalking();
    facePlayer();
    // He fires if nothing, or only the player, is in the line. Otherwise this burst is dropped,
    // and a rifleman tries again at his next repeat.
    const auto blocker = linecast(fireOrigin->position(), playerTarget());
    if (!blocker || blocker->object->hasTag("Player")) start(fireBurst());
}

Routine EnemySoldier::fireBurst() {
    enemyAnimator->PlayFireAnimation();
    // Target and spread are fixed once for the burst, so its later rounds still go to where the
    // player was when it began.
    const Vec3 target = playerTarget();
    // After the division the spread is at most 0.002 sideways and from -0.01 to 0.025 in height,
    // added to a direction of length 1.
    const Vec3 spread = Vec3{dice().between(-0.02f, 0.02f), dice().between(-0.1f, 0.25f), 0} / 10.f;
    // Each round takes 0.16 to 0.21 seconds with its pauses, so a burst of 3 lasts about 0.48 to
    // 0.63.
    for (int shot = 0; shot < bulletBurst; ++shot) {
        shoot(target, spread);
        co_await seconds(flashSeconds);
        if (muzzleFlash) muzzleFlash->setActive(false);
        co_await seconds(dice().between(0.1f, 0.15f));
    }
}

void EnemySoldier::shoot(Vec3 target, Vec3 spread) {
    const Ref<SceneObject> shot = typeId == heavyType ? Ref(instantiateInactive(bullet))
                                                      : ObjectPool::instance()->GetObjectForType("Enemy_bullet_Pool");
    // The pool may have no bullet to give; the round is then skipped without sound or flash.
    if (!shot) return;
    shot->place(fireOrigin->position(), fireOrigin->rotation());
    shot->setForward(unit(target - shot->position()) + spread);
    playFireSound();
    if (const auto harm = shot->get<Damage_Tps>()) harm->Damage_ = damage;
    if (muzzleFlash) muzzleFlash->setActive(true);
    // Activation comes last, so that the bullet starts with its place, direction and damage
    // already set.
    shot->setActive(true);
}

void EnemySoldier::playFireSound() {
    if (dice().whole(0, 2) == 0)
        soundAt(object(), fireSound, shotCarries);
    else if (hub().soundController)
        hub().soundController->PlayGivenSound(fireSound);
}

// Starts the throw but makes no grenade: that is left to ThrowGernade, which answers a message.
void EnemySoldier::GernadeFire() {
    enemyMovement->pause();
    enemyAnimator->StopWalking();
    if (gameOver) return;
    facePlayer();
    enemyAnimator->PlayFireAnimation();
    playFireSound();
    fireTime = now();
}

void EnemySoldier::ThrowGernade() {
    if (gameOver || hasDied()) return;
    SceneObject& grenade = instantiate(bullet, fireOrigin->position(), lookRotation(object().forward()));
    // The grenade starts close to the thrower, and must not bounce off his own box.
    if (const auto capsule = grenade.get<CapsuleCollider>()) ignoreCollision(*box_.collider, *capsule);
    if (const auto flight = grenade.get<GernadeAI>()) {
        flight->setTarget(playerTarget());
        // The grenade takes his present damage, including the rises that onFrame has added.
        flight->damage = damage;
    }
}

} // namespace redoubt
