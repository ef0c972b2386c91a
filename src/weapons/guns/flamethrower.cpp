/*
 * Burns fuel continuously instead of firing single shots. act chooses in each call between fire,
 * which leads to shoot, and extinguish; burning_ records which state the effects are in.
 */
#include "weapons/guns/flamethrower.h"

#include "platform/input/input.h"
#include "platform/particles/particle_system.h"

namespace redoubt {
namespace {

constexpr float fuelPerSecond = 5;
constexpr float flameRate = 50;

} // namespace

void setEmission(const SceneObject& effect, float perSecond) {
    for (const Ref<ParticleSystem>& particles : effect.getAllInChildren<ParticleSystem>())
        particles->setRate(perSecond);
}

void flamethrower::startInterludes() {
    if (isReloadRequested()) reload();
    if (burning_) return;
    throwGrenadeOnRequest();
    strikeOnRequest();
}

void flamethrower::act() {
    handleEmptyClip(input().axis("Fire1") > axisThreshold);
    if (isTriggerPulled() && canfire && !isreloading && !myanimation->isPlaying(readyAnim))
        fire();
    else
        extinguish();
}

void flamethrower::shoot() {
    burning_ = true;
    flamelight->setActive(true);
    // Fractions carry over between frames: at 0.05 s a frame, 0.25 is owed each time, and every
    // fourth frame takes a unit.
    for (fuelOwed_ += fuelPerSecond * frameTime(); fuelOwed_ >= 1; --fuelOwed_) --currentammo;
    setEmission(*flames, flameRate);
    keepFireSoundLooping(fireSound);
    playClip(fireAnim, fireAnimSpeed);
}

void flamethrower::extinguish() {
    // act calls this whenever the gun is not firing, so only the first call after a burn does
    // anything.
    if (!std::exchange(burning_, false)) return;
    setEmission(*flames, 0);
    fireAudioSource->stop();
    myanimation->state(fireAnim).speed = 0;
    flamelight->setActive(false);
}

void flamethrower::abandon() {
    Gun::abandon();
    extinguish();
}

} // namespace redoubt
