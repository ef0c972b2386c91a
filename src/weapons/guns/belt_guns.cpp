/*
 * Adds a visible belt to one gun and spinning barrels to another, both on top of RayGun. Each
 * overrides pose and act, and passes state between them: the machine gun its next round, the
 * minigun its target spin.
 */
#include "weapons/guns/belt_guns.h"

#include <algorithm>

namespace redoubt {
namespace {

constexpr int shortBelt = 6;

constexpr float fullSpin = 600, firingSpin = 500, audibleSpin = 0.35f;
constexpr float idlePitch = 0.3f;

} // namespace

void machinegun::pose() {
    RayGun::pose();
    showBelt();
}

void machinegun::showBelt() {
    const int length = static_cast<int>(bullets.size());
    if (currentammo >= length) {
        for (const Ref<SceneObject>& round : bullets) round->setActive(true);
        nextbullet = {};
    } else if (currentammo <= shortBelt) {
        // The round at currentammo is left to shoot and act, which hide and show it. With 3 rounds
        // left, 4 to 7 are hidden and 3 is next.
        for (int i = currentammo > 0 ? currentammo + 1 : 0; i < length; ++i) bullets[i]->setActive(false);
        nextbullet = bullets[std::max(currentammo, 0)];
    }
}

void machinegun::act() {
    // Asked before the base acts, since that may fire; a shot begun in this call must not bring
    // back the round it has just hidden.
    const bool wasBusy = isBusy();
    RayGun::act();
    if (wasBusy && nextbullet && canfire && !isreloading && isTriggerPulled()) nextbullet->setActive(true);
}

void machinegun::shoot() {
    if (nextbullet) nextbullet->setActive(false);
    kick(-0.05f, 0.05f);
    discharge(fireAnimSpeed, 0.2f);
    ejectshell(shellejectdelay);
}

void machinegun::startReload() {
    if ((currentammo >= 1 && currentammo <= shortBelt) || ammo < shortBelt)
        reloadWith(reload2Anim, reload2Sound);
    else
        reloadWith(reloadAnim, reloadSound);
}

GunTraits minigun::traits() const {
    return {.zoomSlider = false,
            .crosshairWhileAiming = true,
            .ownInterludeGate = true,
            .caseForce = {-30, 80, 0},
            .caseTorque = {-500, 20, 400}};
}

void minigun::onFirstFrame() {
    RayGun::onFirstFrame();
    callAfter(2, "MakeZoom", &minigun::MakeZoom);
}

void minigun::pose() {
    // Comes first because act may have raised the target spin, which the lines below overwrite.
    spin();
    RayGun::pose();
    if (stance() != Stance::lowered) {
        barrelsrotatespeed = isAiming() ? fullSpin : 0;
        pitchspeed = isAiming() ? 1 : idlePitch;
    }
    // Narrows the canfire that the base pose has set. From rest, the spin takes about 0.9 s to
    // reach 500 of 600.
    canfire = canfire && wantedspeed >= firingSpin;
}

void minigun::spin() {
    wantedspeed = lerp(wantedspeed, barrelsrotatespeed, 2 * frameTime());
    wantedpitch = lerp(wantedpitch, pitchspeed, 2 * frameTime());
    barrels->rotate(barrelrotatedirection * frameTime() * wantedspeed);

    servoAudioSource->pitch = wantedpitch;
    if (wantedspeed < audibleSpin) {
        servoAudioSource->stop();
    } else if (!servoAudioSource->isPlaying()) {
        servoAudioSource->loop = true;
        servoAudioSource->play(servosound, wantedpitch);
    }
}

void minigun::act() {
    RayGun::act();
    if (isTriggerPulled()) barrelsrotatespeed = fullSpin;
}

} // namespace redoubt
