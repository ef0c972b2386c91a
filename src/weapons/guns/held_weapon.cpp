/*
 * Runs a held weapon from draw to stow. A frame eases both cameras, reports the clip's rounds to
 * the inventory, starts interludes, moves the weapon toward its stance's pose and last lets the
 * subclass answer the controls. The doNormal and doRetract messages switch between drawing and
 * stowing, and stowing_ holds back interludes and controls while the pose goes on. An interlude is
 * a routine that sets retract and closes a gate for as long as its performer's clip lasts; if it
 * is dropped midway, abandon has to undo both.
 */
#include "weapons/guns/held_weapon.h"

#include "battle/player/walker.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

constexpr float secondsBetweenGrenades = 1;

void easeFieldOfView(Camera& camera, float target) {
    // Closes a share of the remaining gap, so the zoom starts fast and slows down: with 20 degrees
    // to go, a frame of 0.02 s moves it by 0.04 * 20 = 0.8.
    camera.fieldOfView = lerp(camera.fieldOfView, target, 2 * frameTime());
}

} // namespace

bool isControlActive(std::string_view name) {
    // Only a positive push counts; an axis at -1 is not active.
    return input().buttonHeld(name) || input().axis(name) > axisThreshold;
}

void HeldWeapon::onAlive() {
    myanimation = object().get<ClipPlayer>();
    playercontrol = player->get<playercontroller>();
    inventory = player->get<weaponselector>();
}

void HeldWeapon::onFirstFrame() {
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    onstart();
}

void HeldWeapon::onFrame() {
    easeFieldOfView(*maincamera, nextField);
    easeFieldOfView(*weaponcamera, weaponnextfield);
    inventory->currentammo = roundsInClip();
    if (!stowing_) startInterludes();
    // Comes after the interludes, so that a weapon lowered in this frame can start to sink at
    // once, and before the controls, which then act on this frame's stance.
    pose();
    if (!stowing_) act();
}

void HeldWeapon::onMessage(const Message& message) {
    message.answer("doNormal", *this, &HeldWeapon::doNormal);
    message.answer("doRetract", *this, &HeldWeapon::doRetract);
}

void HeldWeapon::onDeactivate() {
    abandon();
    nextField = normalFOV;
}

void HeldWeapon::onstart() {
    // Clears what an earlier doRetract left set; without this a weapon drawn again would ignore
    // its controls.
    stowing_ = retract = false;
    myAudioSource->stop();
    fireAudioSource->stop();
    myanimation->stop();
    if (managesCrosshair()) inventory->showAIM(false);
    draw();
}

void HeldWeapon::draw() {
    playSound(readySound);
    myanimation->play(readyAnim);
    canfire = true;
}

void HeldWeapon::doRetract() {
    // The inventory has moved on already, so a reload that went on would write to the next weapon's reserve.
    stopRoutines();
    // Has to follow the stop: the dropped routines can no longer reopen the gate or unlock the
    // walker, so this does it for them.
    abandon();
    stowing_ = true;
    stow();
}

void HeldWeapon::abandon() {
    // Outside an interlude the gate may be shut for a reason of the subclass, and opening it here
    // would override that.
    if (!retract) return;
    retract = false;
    interludeGate() = true;
    for (const Ref<SceneObject>& performer : {grenadethrower, meleeweapon})
        if (performer) performer->setActive(false);
}

HeldWeapon::Stance HeldWeapon::stance() const {
    // An interlude outranks running, so a weapon stays lowered even if the walker sprints during a
    // throw.
    return retract ? Stance::lowered : playercontrol->running ? Stance::running : Stance::ready;
}

void HeldWeapon::pose() {
    carry(normalposition);
}

void HeldWeapon::carry(Vec3 readyPosition, Vec3 readyAngles) {
    switch (stance()) {
        // Leaves wantedrotation alone: the weapon sinks while turning to the angles of the stance
        // it had before.
        case Stance::lowered: moveToward(retractPos, retractSpeed()); break;
        case Stance::running:
            moveToward(runposition, speed);
            wantedrotation = {runXrotation, runYrotation, 0};
            break;
        case Stance::ready:
            moveToward(readyPosition, speed);
            wantedrotation = readyAngles;
            break;
    }
    turnToward(wantedrotation, 3 * speed);
}

void HeldWeapon::moveToward(Vec3 position, float metresPerSecond) {
    object().setLocalPosition(moveTowards(object().localPosition(), position, metresPerSecond * frameTime()));
}

void HeldWeapon::turnToward(Vec3 angles, float rate) {
    object().setLocalRotation(lerp(object().localRotation(), fromAngles(angles), rate * frameTime()));
}

void HeldWeapon::startInterludesWhenIdle() {
    if (isBusy()) return;
    if (interludeGate() && inventory->grenade > 0) throwGrenadeOnRequest();
    // The gate is read again, not remembered, because a throw started just above may have closed
    // it. With both controls held the grenade comes first.
    if (interludeGate()) strikeOnRequest();
}

void HeldWeapon::throwGrenadeOnRequest() {
    if (!input().buttonHeld("ThrowGrenade")) return;
    // After a throw at 12.0 s the next is possible only later than 13.0 s. The time is kept in the
    // inventory, so changing weapons does not shorten the wait.
    if (timeSinceSceneLoad() <= inventory->lastGrenade + secondsBetweenGrenades) return;
    inventory->lastGrenade = timeSinceSceneLoad();
    start(setThrowGrenade());
}

void HeldWeapon::strikeOnRequest() {
    if (input().buttonHeld("Melee") && !meleeweapon->isActiveSelf()) start(setMelee());
}

Routine HeldWeapon::playInterlude(Ref<SceneObject> performer, std::string_view cue) {
    retract = true;
    interludeGate() = false;
    performer->setActive(true);
    performer->sendDown(cue);
    // The performer's default clip sets how long the weapon stays lowered and the gate stays shut.
    co_await seconds(performer->get<ClipPlayer>()->defaultClip.length());
    retract = false;
    interludeGate() = true;
    onInterludeEnd();
    performer->setActive(false);
}

void HeldWeapon::playClip(const AnimationClip& clip, float clipSpeed) {
    myanimation->state(clip).speed = clipSpeed;
    myanimation->play(clip);
}

void HeldWeapon::crossFadeClip(const AnimationClip& clip, float clipSpeed) {
    myanimation->state(clip).speed = clipSpeed;
    myanimation->crossFade(clip);
}

void HeldWeapon::playFireSound(SoundClip sound, float lowestPitch, float pitchRange) {
    // Over the shots before, so that a burst's tails run on into one another instead of being cut.
    fireAudioSource->playOneShot(sound, 1, lowestPitch + pitchRange * dice().fraction());
}

void HeldWeapon::keepFireSoundLooping(SoundClip sound) {
    // Called while the trigger is held, it must not restart a loop that is already sounding.
    if (fireAudioSource->isPlaying()) return;
    fireAudioSource->loop = true;
    fireAudioSource->play(sound, 1);
}

} // namespace redoubt
