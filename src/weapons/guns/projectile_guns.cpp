/*
 * Fires by creating a copy of the projectile template at projectilePos, and hides the loaded round
 * until a refill shows it again. The bow reuses canfire to mean that its string is drawn: doaim
 * sets it after the aiming clip, and drawing the weapon or reloading clears it.
 */
#include "weapons/guns/projectile_guns.h"

namespace redoubt {

void ProjectileGun::draw() {
    showRound(currentammo > 0);
    Gun::draw();
}

void ProjectileGun::shoot() {
    kick();
    if (muzzle) flashthemuzzle();
    showRound(false);
    instantiate(projectile, projectilePos->position(), projectilePos->rotation());
    if (shell) ejectshell(shellejectdelay);
    playFireSound(fireSound);
    spendRound(fireAnim, fireAnimSpeed);
}

void ProjectileGun::showRound(bool shown) {
    if (loadedRound) loadedRound->setActive(shown);
}

void bow::draw() {
    ProjectileGun::draw();
    // With lastaiming cleared, an aim already held during the draw counts as a change and draws
    // the string.
    canfire = lastaiming = false;
}

void bow::pose() {
    // Saved around the base pose so that nothing done there can change whether the string counts
    // as drawn.
    const bool drawn = canfire;
    ProjectileGun::pose();
    canfire = drawn;
}

void bow::act() {
    const bool isaiming = isAiming();
    // Starts on a change only; otherwise each frame of a held aim would restart the clip.
    if (isaiming != lastaiming && canaim) start(doaim(isaiming));
    lastaiming = isaiming;
    ProjectileGun::act();
}

Routine bow::doaim(bool aiming) {
    if (isreloading || myanimation->isPlaying(fireAnim)) co_return;
    const AnimationClip clip = aiming ? aimAnim : unaimAnim;
    myanimation->play(clip);
    playSound(aimSound);
    co_await seconds(clip.length());
    canfire = aiming;
}

void bow::startReload() {
    canfire = false;
    ProjectileGun::startReload();
}

void RPG::pose() {
    ProjectileGun::pose();
    const bool aimed = isControlActive("Aim") && canaim && stance() != Stance::running;
    moveToward(aimed ? aimposition : normalposition, speed);
    setViewAimed(aimed);
}

} // namespace redoubt
