/*
 * Lets the walker use ladders and doors and knock things about, driven by physics callbacks.
 * Ladders write their line into the walker itself on each callback; doors only remember who is in
 * the doorway and do the rest once a frame.
 */
#include "battle/player/surroundings.h"

#include "battle/player/walker.h"
#include "foundation/varied_sound.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"

namespace redoubt {

namespace {

// Both the tag and the component are needed, so anything else in the trigger is ignored.
Ref<playercontroller> walkerOf(const Collider& collider) {
    return collider.object().hasTag("Player") ? collider.object().get<playercontroller>() : nullptr;
}

} // namespace

void Ladder::onTriggerStay(Collider& other) {
    const Ref<playercontroller> walker = walkerOf(other);
    if (!walker) return;
    const Vec3 bottom = ladderBottom->position(), delta = ladderTop->position() - bottom;
    walker->climbladder = true;
    walker->climbdirection = unit(delta);
    // The point on the ladder level with the walker: on one 4 high that leans 1 across, a walker 3
    // up is put 0.75 across. The ladder must have some height, as this divides by it.
    walker->ladderposition = bottom + delta * ((other.object().position().y - bottom.y) / delta.y);
    walker->ladderforward = -object().forward();
}

void Ladder::onTriggerExit(Collider& other) {
    if (const Ref<playercontroller> walker = walkerOf(other)) walker->climbladder = false;
}

// The button is read here, as a frame may hold two physics steps or none.
void door1::onFrame() {
    if (isAtHand() && input().buttonPressed("Action")) {
        myAudioSource2->playOneShot(actionsound);
        opendoor = !opendoor;
    }

    const Vec3 before = door->localPosition();
    door->setLocalPosition(
        moveTowards(before, opendoor ? startposition + moveposition : startposition, speed * frameTime()));
    // A leaf that did not move has arrived, which ends the sound; a press halfway simply sends it
    // back from where it is.
    if (door->localPosition() == before) {
        myAudioSource->stop();
    } else if (!myAudioSource->isPlaying()) {
        myAudioSource->loop = true;
        myAudioSource->play(moveSound, 1);
    }
}

void door1::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Player")) visitor_ = other;
}

void door1::onTriggerExit(Collider& other) {
    // Only the remembered collider clears the visitor; another one leaving changes nothing.
    if (visitor_.get() == &other) visitor_ = nullptr;
}

void pushbodies::onCharacterHit(const CharacterHit& hit) {
    const Ref<RigidBody> body = hit.collider->body();
    // Fixed and kinematic things stay put, and so does whatever the walker comes down on.
    if (!body || body->isKinematic() || hit.moveDirection.y < -0.3f) return;
    // This replaces the body's velocity rather than adding to it, and the push is level.
    body->setVelocity(Vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * pushPower);
}

void footsounds::onContact(const Contact&) {
    AudioSource& myaudio = *object().get<AudioSource>();
    // Contacts during a knock are dropped, so a rolling thing does not restart its sound
    // constantly.
    if (!myaudio.isPlaying()) playVaried(myaudio, Sounds);
}

} // namespace redoubt
