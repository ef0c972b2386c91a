/*
 * Fires by rays through a separate firer, which gets the gun's figures at each draw and its spread
 * again every frame. A shot combines flash, rays, tracers, sound and the spending of a round.
 */
#include "weapons/guns/ray_gun.h"

#include "platform/particles/particle_system.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

void RayGun::draw() {
    weaponfirer->inaccuracy = inaccuracy;
    weaponfirer->damage = damage;
    weaponfirer->range = range;
    weaponfirer->force = force;
    weaponfirer->projectilecount = projectilecount;
    Gun::draw();
    // Must come last, since onstart hides the crosshair before it calls draw.
    inventory->showAIM(true);
}

void RayGun::pose() {
    weaponfirer->inaccuracy = inaccuracy;
    Gun::pose();
    // Set after the copy above, so a change of aim reaches the firer one frame later. While
    // running or lowered, the gun keeps its last spread.
    if (stance() == Stance::ready) inaccuracy = isAiming() ? spreadAim : spreadNormal;
}

bool RayGun::isTriggerPulled() const {
    return Gun::isTriggerPulled() || (traits().autoFire && weaponfirer->rayCastFirerAutoFireAim);
}

void RayGun::shoot() {
    kick();
    discharge(fireAnimSpeed);
    ejectshell(shellejectdelay);
}

void RayGun::discharge(float clipSpeed, float pitchRange) {
    flashthemuzzle();
    weaponfirer->fire();
    tracers->emit(projectilecount);
    playFireSound(fireSound, 0.9f, pitchRange);
    spendRound(fireAnim, clipSpeed);
}

} // namespace redoubt
