/*
 * Runs a saw from one switch: `runChain` sets the blade's trigger, the "_panning" value of its
 * material and the motor sound together. The trigger then deals damage in physics steps, and the
 * chain reads "_panning" in each frame to move its teeth.
 */
#include "weapons/melee/chainsaw.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "weapons/guns/flamethrower.h"

namespace redoubt {
namespace {

constexpr float sprayRate = 10;
/// Slow enough for the eye to follow at 30 frames a second.
constexpr float teethPerSecond = 11;

} // namespace

void triggerdamage::onFrame() {
    // Switching off while something is still inside brings no exit call, so sparks, blood and
    // sound are also ended from here.
    if (!setOn) quieten();
}

void triggerdamage::onTriggerStay(Collider& other) {
    if (!setOn) return;
    setEmission(other.object().hasTag("flesh") ? *bloodparticles : *particles, sprayRate);
    if (!myAudioSource->isPlaying()) {
        myAudioSource->loop = true;
        myAudioSource->play(impactsound, 1);
    }
    // This runs once a physics step for each collider inside, so the damage is scaled by the step:
    // at 5 a second, a step of 0.02 deals 0.1.
    other.object().sendUp("Damage", damage * stepTime);
}

void triggerdamage::quieten() {
    myAudioSource->stop();
    setEmission(*particles, 0);
    setEmission(*bloodparticles, 0);
}

void chainsaw::startInterludes() {
    if (!myanimation->isPlaying(fireAnim)) throwGrenadeOnRequest();
}

void chainsaw::act() {
    // Until the saw has been readied, neither the chain nor the clips are touched.
    if (myanimation->isPlaying(readyAnim)) return;
    const bool sawing = canfire && isControlActive("Fire1");
    runChain(sawing);
    if (sawing)
        crossFadeClip(fireAnim, fireAnimSpeed);
    else
        crossFadeClip(idleAnim, idleAnimSpeed);
}

void chainsaw::runChain(bool running) {
    bladecollider->setOn = running;
    blade->material.floats["_panning"] = running ? 1 : 0;
    if (running)
        keepFireSoundLooping(fireSound);
    else
        fireAudioSource->stop();
}

void chainsaw::abandon() {
    HandWeapon::abandon();
    // A saw given up in mid-cut would otherwise keep its trigger on, its chain moving and its
    // sound looping.
    runChain(false);
}

void SawChain::onFrame() {
    // Only the fraction of one tooth pitch is kept. The rows repeat at that pitch, so the jump
    // from nearly 1 back to 0 does not show.
    travel_ = glm::fract(travel_ + blade->material.getFloat("_panning") * teethPerSecond * frameTime());
    const Vec3 shift = worldForward * (travel_ * toothPitch);
    outgoing->setLocalPosition(restPosition_ + shift);
    returning->setLocalPosition(restPosition_ - shift);
}

} // namespace redoubt
