/*
 * Plays the swings of hand weapons and lands each blow a moment later, through a delayed routine
 * that makes the firer strike. `fire` holds the shared sequence of sound, clip and delayed strike,
 * and asks `swings` for the clips, so a weapon can change its set without changing the sequence.
 */
#include "weapons/melee/melee_weapons.h"

#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

constexpr float secondsToStrike = 0.3f;
/// How far ahead the crosshair looks for an enemy while such a weapon is held.
constexpr float watchedRange = 2;

Routine firedelayed(Ref<raycastfire> firer, float waitTime) {
    co_await seconds(waitTime);
    firer->fireMelee();
}

} // namespace

void HandWeapon::draw() {
    // The flag is set whether or not the display is blanked, so the figures are cleared on the
    // first draw only.
    if (!std::exchange(drawnBefore_, true) && blanksAmmunition())
        inventory->InitCurrentWeaponAmmo(weaponselector::noFigure);
    HeldWeapon::draw();
}

void HandWeapon::pose() {
    // Refreshed before the base poses the weapon, so that a lowered one does not strike.
    canfire = stance() != Stance::lowered;
    HeldWeapon::pose();
}

void HandWeapon::startInterludes() {
    if (!isBusy() && inventory->grenade > 0) throwGrenadeOnRequest();
}

void SwungWeapon::draw() {
    weaponfirer->range = watchedRange;
    HandWeapon::draw();
}

void SwungWeapon::fire() {
    // A swing in progress blocks the next, so holding the button gives one strike a swing.
    if (isBusy()) return;
    playFireSound(dice().pick(fireSounds), 0.98f);
    myanimation->play(dice().pick(swings()));
    start(firedelayed(weaponfirer, secondsToStrike));
}

void flashlight::startInterludes() {
    if (myanimation->isPlaying(idleAnim) && inventory->grenade > 0) throwGrenadeOnRequest();
}

void flashlight::act() {
    if (input().buttonHeld("Fire1") || (isControlActive("Fire1") && myanimation->isPlaying(idleAnim))) {
        // The idle clip is ended first, so that it does not run on beside the swing.
        myanimation->stop(idleAnim);
        fire();
    } else if (!isBusy()) {
        crossFadeClip(idleAnim, idleAnimSpeed);
    }
}

void knife::draw() {
    // Each draw begins in grip A, whatever grip the knife was put away in.
    isA = true;
    SwungWeapon::draw();
}

void knife::act() {
    if (isControlActive("Aim")) doswitch();
    if (isControlActive("Fire1")) fire();
}

void knife::doswitch() {
    if (isBusy()) return;
    // The clip is named for the grip it leads to. The flag flips as the clip starts, so a swing or
    // a stow from then on already uses the new grip.
    myanimation->play(isA ? switchB : switchA);
    isA = !isA;
    playSound(readySound);
}

void baseballbat::act() {
    if (canfire && isControlActive("Fire1")) fire();
}

void meleeWeapon::melee() {
    ClipPlayer& myanimation = *object().get<ClipPlayer>();
    // Any clip still playing on this object refuses the request, so repeated messages do not stack
    // strikes.
    if (myanimation.isPlaying()) return;
    myAudioSource->play(attackSound, dice().between(0.9f, 1));
    myanimation.play(dice().pick(attackAnims));
    start(firedelayed(weaponfirer, firedelay));
}

} // namespace redoubt
