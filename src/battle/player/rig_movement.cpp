/*
 * Moves the player's rigs, either between fixed places or along a path. A step or a held button
 * sets a target and a flag, and the frame update eases the object there; crouching works the same
 * way for the view, while the capsule changes at once. Along a path the `PathMover` does the
 * moving, and its "reachedAtPoint" message leads to the battle being told that the ride is over.
 */
#include "battle/player/rig_movement.h"

#include "battle/control/game_scene_controller.h"
#include "battle/enemies/route.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/collider.h"

namespace redoubt {

void PlayerMovementController::RightPressed() {
    // The sway is sent only if the step was accepted, not when it is refused at the end of the row
    // or too soon.
    if (stepTo(currentIndex + 1) && swayObj) swayObj->send("setChangePosition", true);
}

void PlayerMovementController::crouchPressed() {
    // Presses within a second of the last accepted one are dropped.
    if (now() - lastCrouchTime < 1) return;
    lastCrouchTime = now();
    updatecrouchPosition = true;
    isStanding = !isStanding;
    showStance();

    CapsuleCollider& capsule = *object().get<CapsuleCollider>();
    capsule.setHeight(isStanding ? originalCollheight : crouchedHeight);
    // Only the height of the centre changes; its sideways and forward parts stay as they were.
    capsule.setCenter(
        {originalCollCenter.x, isStanding ? originalCollCenter.y : crouchedCenterY, originalCollCenter.z});
}

// Letting go ends the easing where it is. The agent is switched on for 0.6 seconds and then off
// again.
void PlayerMovementController::leftUp() {
    updatePosition = false;
    enableAgent(true);
    callAfter(0.6f, "setNavmeshOff", &PlayerMovementController::setNavmeshOff);
}

void PlayerMovementController::setPlayerAtIndex(SceneObject& t, int id) {
    // The agent is off while the object is put in its place, then on until the delayed call two
    // seconds later.
    enableAgent(false);
    currentIndex = id;
    t.setLocalPosition(playerPositions.at(id)->localPosition());
    callAfter(2, "setNavmeshOff", &PlayerMovementController::setNavmeshOff);
    enableAgent(true);
}

// Takes the standing measures that crouching later returns to, so the capsule and the view must be
// at full height here.
void PlayerMovementController::onAlive() {
    const CapsuleCollider& capsule = *object().get<CapsuleCollider>();
    originalCollheight = capsule.height();
    originalCollCenter = capsule.center();
    originalFPSPos = fpsRoot->localPosition();
    // Both times are set far enough back for a first crouch, and a first step at the default delay
    // of 4, to be accepted at once.
    lastMovementTime = now() - 4;
    lastCrouchTime = now() - 2;
    showStance();
}

void PlayerMovementController::onFrame() {
    if (updatePosition) object().setLocalPosition(lerp(object().localPosition(), positionToMove, frameTime() * speed));
    if (updatecrouchPosition) {
        const Vec3 wanted = isStanding ? originalFPSPos : Vec3(0, crouchedViewY, 0);
        // Each frame covers 17% of what is left, and the easing stops 1.5 seconds after the press.
        fpsRoot->setLocalPosition(lerp(fpsRoot->localPosition(), wanted, 0.17f));
        updatecrouchPosition = now() - lastCrouchTime <= 1.5f;
    }
}

bool PlayerMovementController::stepTo(int index) {
    const auto exists = [this](int place) { return place >= 0 && place < std::ssize(playerPositions); };
    // The current place must exist too, as its position is compared below.
    if (!exists(index) || !exists(currentIndex) || now() - lastMovementTime < delay) return false;
    // Two entries at the same spot are no step, and trying one does not start the delay.
    if (playerPositions[index]->position() == playerPositions[currentIndex]->position()) return false;

    if (moveTex) moveTex->setActive(false);
    currentIndex = index;
    lastMovementTime = now();
    headFor(index);
    enableAgent(true);
    return true;
}

// Held buttons come here directly, so they leave the current index and the delay alone. With only
// two places, heading for place 2 does nothing.
void PlayerMovementController::headFor(int index) {
    if (index >= std::ssize(playerPositions)) return;
    positionToMove = playerPositions[index]->position();
    updatePosition = true;
}

void PlayerMovementController::enableAgent(bool enabled) {
    if (const auto agent = object().get<NavAgent>()) agent->setEnabled(enabled);
}

void PlayerMovementController::showStance() {
    // A negative height flips the arrow over while crouched.
    if (downTex) downTex->setLocalScale({1, isStanding ? 1 : -1, 1});
}

void PlayerMovementAnimationController::setPath(Ref<WaypointPath> path) {
    hMove->path = path;
    startMovement();
}

void PlayerMovementAnimationController::startMovement() {
    // A disabled mover is left alone, though a path given to it is still stored.
    if (hMove->isEnabled()) hMove->startMove();
}

void PlayerMovementAnimationController::pauseMovement() {
    if (hMove->isEnabled()) hMove->pause();
}

void PlayerMovementAnimationController::stopMovement() {
    stopForGood(*hMove);
}

void PlayerEventListener::MovePlayer(Ref<WaypointPath> newPath) {
    hMove->path = path = newPath;
    // The mover is enabled before it starts, so this also works on one that was switched off.
    hMove->setEnabled(true);
    hMove->startMove();
}

void PlayerEventListener::reachedAtPoint(int point) {
    // The last point is the one equal to the count: a path that counts 5 ends at point 5, not at
    // 4.
    if (!path || point != path->count()) return;
    logOldLine("reached At last point {}", point);
    canMove = false;
    if (const auto battle = hub().gameSceneController) battle->PlayerMoveEnd();
}

void PlayerEventListener::SetHeliPos(const SceneObject& place) {
    if (!heliObject) return;
    heliObject->setLocalPosition(place.localPosition());
    heliObject->setLocalRotation(place.localRotation());
}

void PlayerEventListener::onMessage(const Message& message) {
    message.answer("reachedAtPoint", *this, &PlayerEventListener::reachedAtPoint);
}

void PlayerAnimationHandler::enableGun(int id) {
    // The old gun is hidden first, so choosing the gun already in hand leaves it shown.
    guns.at(currentGunId)->setActive(false);
    currentGunId = id;
    guns.at(id)->setActive(true);
}

void PlayerAnimationHandler::PlayGernadeAnimation() {
    animator->setTrigger("Gernade");
}

} // namespace redoubt
