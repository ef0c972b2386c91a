/*
 * Turns rig parts by finger drag or captured mouse. Each frame followFinger picks the touch to
 * follow, the subclass's drag turns the offset from the anchor into angles through turnBy, and
 * applyAngles limits them and hands yaw and pitch to the subclass's apply. Angles are kept
 * relative to originalRotation, so the rotation written each frame is built afresh and not added
 * to the last one. The index is a place in the current touch list, not a finger's identity, so it
 * has to be mended when fingers come and go.
 */
#include "battle/player/touch_look.h"

#include <algorithm>
#include <cmath>

#include "battle/control/game_scene_controller.h"
#include "battle/player/rig_registry.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/runtime.h"

namespace redoubt {

namespace {

Vec2 fromTop(const Touch& touch) {
    return {touch.position.x, screen().size.y - touch.position.y};
}

} // namespace

void TouchLook::setSettingsSensitivity() {
    // The designer's value is kept on the first call, so later calls do not compound. With 4 in
    // the scene, a setting of 1.5 gives 6, and a later 0.5 gives 2, not 3.
    if (!designerSensitivity_) designerSensitivity_ = sensitivityX;
    settingsSensitivity = std::clamp(chosenSensitivity(), 0.5f, 1.5f);
    sensitivityX = *designerSensitivity_ * settingsSensitivity;
}

// A rotation that the look itself gave the part is no new origin: taking it would double the turn so far.
void TouchLook::SetOriginalRot() {
    if (applied_ != object().localRotation()) originalRotation = object().localRotation();
}

float TouchLook::ClampAngle(float angle, float min, float max) {
    // Takes off one full turn at most: 400 becomes 40 before the limits apply.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

float TouchLook::chosenSensitivity() const {
    return Constants::getSensitivity();
}

void TouchLook::onFirstFrame() {
    if (const auto body = object().get<RigidBody>()) body->freezeRotation = true;
    originalRotation = object().localRotation();
    applyAngles();
    callAfter(2, "SetOriginalRot", &TouchLook::SetOriginalRot);
}

void TouchLook::onFrame() {
    const auto battle = hub().gameSceneController;
    if (!battle || !battle->isRunning() || !isInControl()) return;
    const auto touches = input().touches();
    // An empty list drops the finger, so that the next one is anchored anew and cannot jump from
    // an old place.
    if (!hub().canTouch || touches.empty()) index = -1;
    if (!hub().canTouch) return;

    // Overwritten each frame, so a value set on sensitivityY alone does not last.
    sensitivityY = sensitivityX;
    // Fades by a twentieth a frame, 10 to 9.5 to 9.025, also in frames whose turn is then skipped.
    stunY -= stunY / 20;
    if (followFinger(touches) == Outcome::skipFrame) return;
    // A lone finger that is not yet tracked, such as one put down before this look took control,
    // is anchored where it is and starts to turn the view in the next frame.
    if (touches.size() == 1 && index != 0) anchorOn(0);
    applyAngles();
}

void TouchLook::applyAngles() {
    if (std::abs(rotationX) >= 360) rotationX = 0;
    rotationXtemp = rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationYtemp = rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // The stun is added after the limits, so it can tip the view past maximumY: 60 with a stun of
    // 5 gives 65.
    apply(aroundAxis(rotationX, worldUp), aroundAxis(rotationY + stunY, -worldRight));
    // Read back from the object, not computed, so that SetOriginalRot compares like with like.
    applied_ = object().localRotation();
}

TouchLook::Outcome TouchLook::followFinger(std::span<const Touch> touches) {
    for (int i = 0; i < std::ssize(touches); ++i) {
        const Touch& touch = touches[i];
        if (!heeds(touch)) continue;
        if (touch.finger == Touch::mouseFinger) {
            followMouse(touch.delta);
        } else if (touch.phase == TouchPhase::Began) {
            anchorOn(i);
        } else if (i == index) {
            controllerPositionNext = fromTop(touch);
            const bool lifted = touch.phase == TouchPhase::Ended;
            // With one touch this anchors on the lifting finger itself. With two it moves to the
            // other, whose place in the list is about to drop from 1 to 0.
            if (lifted && index == 0 && touches.size() <= 2) {
                // The finger that stays will be the first in the next frame's list.
                anchorOn(touches.size() - 1);
                index = 0;
                return Outcome::skipFrame;
            }
            const Outcome outcome = drag(controllerPositionNext - controllerPositionTemp, lifted);
            if (outcome != Outcome::carryOn) return outcome;
        }
    }
    return Outcome::apply;
}

// A mouse needs no smoothing. It turns the view at once, as far as the same drag of a finger comes to in the end at 30
// frames a second.
void TouchLook::followMouse(Vec2 travel) {
    // A finger's anchor closes half the gap each frame, so a drag of d pixels adds d + d/2 + d/4
    // and so on, 2d in all, each part times 1/30 second. At sensitivity 1, 15 pixels turn the view
    // 1 degree.
    constexpr float secondsPerCount = 2.0f / 30;
    // The remainder keeps the overshoot, 365 becoming 5, where applyAngles would restart the yaw
    // at 0.
    rotationX = std::fmod(rotationX + travel.x * sensitivityX * secondsPerCount, 360.0f);
    // Subtracted because the travel has not been flipped as fromTop flips a finger's position.
    rotationY -= travel.y * dir * sensitivityY * secondsPerCount;
}

void TouchLook::turnBy(Vec2 offset, float anchorShare) {
    // Starts from the last applied angles, so a turn whose frame was skipped is replaced by the
    // next one, not added to.
    rotationX = rotationXtemp + offset.x * sensitivityX * frameTime();
    rotationY = rotationYtemp + offset.y * dir * sensitivityY * frameTime();
    controllerPositionTemp += offset * anchorShare;
}

// The index must be within the current touch list, as it is not checked here. Both positions are
// set alike, so the first offset is zero.
void TouchLook::anchorOn(int touchIndex) {
    controllerPositionTemp = controllerPositionNext = fromTop(input().touches()[touchIndex]);
    index = touchIndex;
}

void TouchLook::applyBoth(Quat yaw, Quat pitch) {
    // The zero drops any roll that combining yaw and pitch brings in.
    object().setLocalAngles(toAngles(originalRotation * yaw * pitch) * Vec3(1, 1, 0));
}

void TouchLook::applyApart(SceneObject& turning, SceneObject& tilting, Quat yaw, Quat pitch) const {
    turning.setLocalAngles({0, toAngles(originalRotation * yaw).y, 0});
    tilting.setLocalAngles({toAngles(originalRotation * pitch).x, 0, 0});
}

void MouseLooking::setControllerPositionTemp() {
    const int number = hub().touchIndex;
    // The hub counts from 1, so 1 means the first touch. Numbers outside the list leave the
    // tracking as it was.
    if (number >= 1 && number <= std::ssize(input().touches())) anchorOn(number - 1);
}

void MouseLooking::onFirstFrame() {
    TouchLook::onFirstFrame();
    setSettingsSensitivity();
}

TouchLook::Outcome MouseLooking::drag(Vec2 offset, bool) {
    constexpr float deadZone = 2;
    // Comes before the dead zone test, so the anchor still closes in on a resting finger.
    turnBy(offset, 0.5f);
    return glm::length(offset) < deadZone ? Outcome::skipFrame : Outcome::apply;
}

void MouseLooking::apply(Quat yaw, Quat pitch) {
    root ? applyApart(object(), *root, yaw, pitch) : applyBoth(yaw, pitch);
}

void MouseLookingMachine::onFirstFrame() {
    TouchLook::onFirstFrame();
    // Fetches the current rig's id at once, so that control does not wait for the next step.
    onStep();
}

void MouseLookingMachine::onStep() {
    if (const auto rigs = hub().refAllController) cId = rigs->getCurrentControllerId();
}

bool MouseLookingMachine::isInControl() const {
    // The range keeps a gun with the default machineId of 0 from taking control while cId is also
    // 0.
    return cId >= 1 && cId <= 4 && cId == machineId;
}

// The strip at the left edge is for the thumb that holds the device. The mouse has no edges.
bool MouseLookingMachine::heeds(const Touch& touch) const {
    const int width = screen().size.x;
    // On a screen 1000 wide this is 500 - 476.2, so touches left of about 24 pixels are ignored.
    return touch.finger == Touch::mouseFinger || touch.position.x >= width / 2 + width / -2.1f;
}

TouchLook::Outcome MouseLookingMachine::drag(Vec2 offset, bool) {
    turnBy(offset, 0.5f);
    return Outcome::apply;
}

// Here forRoot turns and the part tilts, the reverse of MouseLooking's root.
void MouseLookingMachine::apply(Quat yaw, Quat pitch) {
    if (bothAxis)
        applyBoth(yaw, pitch);
    else if (forRoot)
        applyApart(*forRoot, object(), yaw, pitch);
    else
        object().setLocalRotation(originalRotation * pitch);
}

void MouseLookingTPS::onFirstFrame() {
    TouchLook::onFirstFrame();
    setSettingsSensitivity();
}

TouchLook::Outcome MouseLookingTPS::drag(Vec2 offset, bool lifted) {
    constexpr float deadZone = 1.4f;
    // The anchor stays put here, so slow drags add up: at 1 pixel a frame the second frame has an
    // offset of 2 and turns. A lifted finger passes, so its last bit of travel counts.
    if (!lifted && glm::length(offset) < deadZone) return Outcome::skipFrame;
    turnBy(offset, 0.6f);
    // Unlike the others it goes on through the frame's touches, so that a finger just put down takes over.
    return Outcome::carryOn;
}

void MouseLookingTPS::apply(Quat yaw, Quat pitch) {
    if (!Operate) return;
    // Past this line root is used without a test, so it must be set wherever SpineBone is.
    if (!SpineBone) return applyBoth(yaw, pitch);
    root->setLocalRotation(originalRotation * yaw);
    root->setLocalAngles({0, object().localAngles().y, 0});
    SpineBone->setLocalRotation(originalRotation * pitch);
}

} // namespace redoubt
