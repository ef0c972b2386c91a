/*
 * Three seconds after its first frame the gun starts two repeating timers, one for a launcher
 * drawn at random and one for launcher 1. While the fight is on, it turns itself and the launcher
 * at CurrentWeapon a little toward the player each frame. Both timers are stopped by name in
 * ceaseFire, when the battle is decided or "DiedAtBase" arrives.
 */
#include "battle/enemies/gun_post.h"

#include "battle/enemies/battlefield.h"
#include "battle/stage/kill_kind.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {
namespace {

using GunPost = QzFixedGunnerWeaponController;

constexpr float wakingSeconds = 3;
constexpr float firstRocketLag = 3;
constexpr float turnSharePerFrame = 0.08f;

} // namespace

void GunPost::onFirstFrame() {
    if (!hasDied()) callAfter(wakingSeconds, "DoAttack", &GunPost::DoAttack);
}

void GunPost::onMessage(const Message& message) {
    message.answer("DiedAtBase", *this, &GunPost::DiedAtBase);
}

void GunPost::onFrame() {
    if (hasDied()) return;
    if (input().keyHeld(Key::P)) DoAttack();
    // Stands before the isFightOn test, so that the timers stop even when no fight is on.
    if (isBattleDecided()) {
        gameOver = true;
        ceaseFire();
    }
    if (!isFightOn()) return;

    turnTowardPlayer(object(), turnSharePerFrame);
    keepUpright(object());
    if (const auto current = launcher(CurrentWeapon)) {
        SceneObject& gun = current->object();
        turnTowardPlayer(gun, turnSharePerFrame);
        // Of the turn just made, only the angle about the local z axis is kept; otherwise the
        // launcher stays in line with its parent.
        gun.setLocalAngles({0, 0, gun.localAngles().z});
    }
}

void GunPost::DoAttack() {
    callRepeating(delayTime, attackTime, "shootViaMachine", &GunPost::shootViaMachine);
    // The interval is drawn once, 7 or 8 seconds, and then holds for this whole run of rockets.
    callRepeating(delayTime + firstRocketLag, static_cast<float>(dice().whole(7, 8)), "shootViaRocket",
                  &GunPost::shootViaRocket);
}

void GunPost::shootViaMachine() {
    if (gameOver) ceaseFire();
    machineFire();
}

void GunPost::machineFire() {
    // LaunchWeapon stores the drawn index in CurrentWeapon, so onFrame goes on aiming the launcher
    // that fired last.
    if (!WeaponLists.empty()) LaunchWeapon(dice().indexIn(WeaponLists));
}

SceneObject& GunPost::GetCurrentPlayerTransform() const {
    return playerRig();
}

void GunPost::DiedAtBase() {
    // A gun destroyed in its first three seconds still has this call pending, and it would start
    // both timers on the wreck.
    cancelCalls("DoAttack");
    ceaseFire();
    reportKill(killKind::objective);
    if (!particles.empty()) particles.front()->setActive(true);
}

Ref<WeaponLauncher> GunPost::launcher(int index) const {
    return index >= 0 && index < std::ssize(WeaponLists) ? WeaponLists[index] : nullptr;
}

void GunPost::shoot(int index) {
    if (const auto chosen = launcher(index)) chosen->Shoot(damage);
}

void GunPost::ceaseFire() {
    cancelCalls("shootViaMachine");
    cancelCalls("shootViaRocket");
}

} // namespace redoubt
