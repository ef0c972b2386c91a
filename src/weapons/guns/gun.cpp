/*
 * Implements what firearms share. pose decides from the stance whether the gun may fire and how it
 * is held; act then deals with an empty clip, the crosshair and the trigger. fire and reload are
 * the gates before the virtual shoot and startReload, and the timed effects run as routines beside
 * them.
 */
#include "weapons/guns/gun.h"

#include "platform/particles/particle_system.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

constexpr float flashSeconds = 0.05f;

} // namespace

void Gun::onMessage(const Message& message) {
    LoadedWeapon::onMessage(message);
    message.answer("ZoomPressed", *this, &Gun::ZoomPressed);
    message.answer("SetZoomSlider", *this, &Gun::SetZoomSlider);
}

void Gun::onDeactivate() {
    LoadedWeapon::onDeactivate();
    zoom = false;
    zoomSliderVal = 0;
}

void Gun::draw() {
    shareReserve();
    if (clipShell) clipShell->setActive(true);
    LoadedWeapon::draw();
    canaim = true;
}

void Gun::abandon() {
    LoadedWeapon::abandon();
    // A flash that is cut short never reaches its own end, so the flames still listed are put out
    // here.
    for (const Ref<SceneObject>& flame : std::exchange(litFlames_, {}))
        if (flame) flame->setActive(false);
}

void Gun::startInterludes() {
    if (traits().reloadButton && isReloadRequested()) reload();
    startInterludesWhenIdle();
}

void Gun::pose() {
    if (stance() == Stance::lowered) canaim = false;
    canfire = stance() == Stance::ready;
    setViewAimed(isAiming());
    carry(isAiming() ? aimposition : normalposition, readyAngles());
}

void Gun::setViewAimed(bool aimed) {
    // The slider narrows the view further: an aimFOV of 40 with the slider at 10 gives 30.
    nextField = aimed ? aimFOV - (traits().zoomSlider ? zoomSliderVal : 0) : normalFOV;
    weaponnextfield = aimed ? weaponaimFOV : weaponnormalFOV;
}

void Gun::act() {
    // Must precede mayFire, as it may clear canfire or begin a reload.
    handleEmptyClip(isTriggerPulled());
    const bool mayFire = canfire && !isreloading;
    inventory->showAIM(mayFire && showsCrosshair());
    if (mayFire && isTriggerPulled()) fire();
}

bool Gun::showsCrosshair() const {
    return traits().crosshairWhileAiming || weaponnextfield != weaponaimFOV;
}

void Gun::handleEmptyClip(bool triggerPulled) {
    if (currentammo > 0) return;
    if (ammo > 0) return reload();
    // Holds only until the next pose, which sets canfire from the stance again.
    canfire = false;
    canreload = !triggerPulled;
    if (triggerPulled) clickEmpty();
}

void Gun::fire() {
    if (!isBusy() && currentammo > 0) shoot();
}

void Gun::reload() {
    if (!isBusy() && canreload && !isreloading) startReload();
}

void Gun::reloadWith(const AnimationClip& clip, SoundClip sound) {
    start(setreload(clip.length(), traits().refillAt));
    // The magazine returns halfway through the clip, whereas refillAt decides when the rounds
    // count as loaded.
    if (clipShell) start(deactivateShell(clip.length() / 2));
    playSound(sound);
    myanimation->play(clip);
}

void Gun::setReloading(bool reloading) {
    LoadedWeapon::setReloading(reloading);
    canaim = !reloading;
}

Routine Gun::deactivateShell(float waitTime) {
    clipShell->setActive(false);
    co_await seconds(waitTime);
    clipShell->setActive(true);
}

void Gun::kick(float from, float to) {
    object().setLocalPosition(object().localPosition() + worldForward * dice().between(from, to));
}

// Takes the flame by value: Thumper and akimboShooter change muzzle between shots, and the routine
// must put out the flame it lit.
Routine Gun::flash(Ref<SceneObject> flame, Ref<ParticleSystem> smoke) {
    if (smoke) smoke->emit(1);
    flame->setLocalAngles({0, 0, dice().between(0, 360)});
    flame->setActive(true);
    litFlames_.push_back(flame);
    co_await seconds(flashSeconds);
    flame->setActive(false);
    std::erase(litFlames_, flame);
}

void Gun::spendRound(const AnimationClip& clip, float clipSpeed) {
    playClip(clip, clipSpeed);
    --currentammo;
}

Routine Gun::throwCase(Ref<SceneObject> port, float waitTime) {
    co_await seconds(waitTime);
    RigidBody& body = *instantiate(shell, port->position(), port->rotation()).get<RigidBody>();
    body.addRelativeForce(traits().caseForce);
    body.addRelativeTorque(traits().caseTorque);
}

Routine Gun::dropSpentCases() {
    co_await seconds(shellejectdelay);
    // The count is taken after the wait. With 2 rounds left in a clip of 6, four cases fall; a
    // full clip drops none.
    for (int round = currentammo; round < clipSize; ++round)
        instantiate(shell, shellPos->position(), shellPos->rotation());
}

} // namespace redoubt
