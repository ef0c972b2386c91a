/*
 * Runs a weapon that holds a single bottle. Each turn, act() chooses between an empty click,
 * taking the next bottle, throwing and idling, and throwprojectile() times the throw by the length
 * of its clip. The flag throwing_ keeps the other steps out until the hand is shown again.
 */
#include "weapons/thrown/molotov.h"

#include "battle/player/walker.h"
#include "platform/input/input.h"
#include "weapons/thrown/grenade_thrower.h"

namespace redoubt {

molotov::molotov() {
    speed = 3;
    ammo = 5;
    currentammo = clipSize = 1;
}

void molotov::draw() {
    shareReserve();
    handmolotov->setActive(true);
    if (isSpent()) return showEmptyHand();
    LoadedWeapon::draw();
    myanimation->state(idleAnim).speed = idleAnimSpeed;
    myanimation->crossFadeQueued(idleAnim);
}

void molotov::stow() {
    // An empty hand has no clip to play, so pose() just moves it to retractPos.
    if (isSpent())
        retract = true;
    else
        LoadedWeapon::stow();
}

void molotov::abandon() {
    LoadedWeapon::abandon();
    // A throw cut off midway would not reach its own resets, so they are repeated here. The bottle
    // in the hand is shown again by draw().
    throwing_ = false;
    lighterparticles->setActive(false);
    bottleparticles->setActive(false);
}

void molotov::pose() {
    moveToward(retract ? retractPos : normalposition, retract ? retractSpeed() : speed);
    turnToward({playercontrol->running ? runXrotation : 0, 0, 0}, 2 * speed);
}

void molotov::startInterludes() {
    if (myanimation->isPlaying(idleAnim)) strikeOnRequest();
}

void molotov::act() {
    if (throwing_ || isreloading) return;
    if (isSpent()) {
        if (isControlActive("Fire1")) clickEmpty();
    } else if (currentammo < 1) {
        takeNextBottle();
    } else if (input().buttonHeld("Fire1") ||
               (isControlActive("Fire1") && myanimation->isPlaying(idleAnim) && canfire)) {
        myanimation->stop(idleAnim);
        fire();
    } else if (!isBusy()) {
        crossFadeClip(idleAnim, idleAnimSpeed);
    }
}

void molotov::fire() {
    if (isBusy() || throwing_ || currentammo < 1) return;
    playFireSound(fireSound);
    playClip(fireAnim, fireAnimSpeed);
    start(throwprojectile(fireAnim.length()));
}

Routine molotov::throwprojectile(float waitTime) {
    throwing_ = true;
    lighterparticles->setActive(true);
    // The three waits add up to the whole clip. For one of 2 seconds, the lighter goes out at 0.6,
    // the bottle leaves at 1.28 and the hand returns at 2.
    co_await seconds(0.3f * waitTime);
    lighterparticles->setActive(false);
    bottleparticles->setActive(true);
    co_await seconds(0.34f * waitTime);
    handmolotov->setActive(false);
    currentammo -= clipSize;
    throwFrom(object(), projectile, throwforce);
    co_await seconds(0.36f * waitTime);
    handmolotov->setActive(true);
    bottleparticles->setActive(false);
    throwing_ = false;
    // Only now is the hand visible again, so the empty pose waits for the end of the throw.
    if (isSpent()) showEmptyHand();
}

void molotov::takeNextBottle() {
    canfire = true;
    playSound(readySound);
    myanimation->play(reloadAnim);
    start(setreload(reloadAnim.length()));
}

void molotov::showEmptyHand() {
    myanimation->play(emptyAnim);
    canfire = false;
}

} // namespace redoubt
