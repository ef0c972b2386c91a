/*
 * Adjusts cameras, guns, the ride and the third-person figure once a frame from the state of other
 * components. Nothing here is told of a change: each behaviour polls, and those that must act once
 * per change remember the last value that they saw. Several rely on a parent or on a sibling
 * component and use it without a check.
 */
#include "battle/player/rig_dressing.h"

#include <algorithm>

#include "battle/control/game_scene_controller.h"
#include "battle/player/rig_movement.h"
#include "battle/player/touch_look.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/physics.h"
#include "weapons/launchers/weapon_controller.h"
#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {

void CameraBoom::onFrame() {
    constexpr float clearance = 0.2f, extendRate = 3;
    const SceneObject& pivot = *object().parent();
    const float length = glm::length(offset_);
    // The sweep starts at the pivot: with an offset 5 long and a hit at 2, the reach becomes 0.4
    // at once.
    const auto hit = sphereCast({pivot.position(), pivot.rotation() * offset_}, clearance, length, obstacles_);
    // It comes in at once, and goes out again gently.
    reach_ = std::min(hit ? hit->distance / length : 1, lerp(reach_, 1.0f, frameTime() * extendRate));
    object().setLocalPosition(offset_ * reach_);
}

void Recoil::onFrame() {
    // This falls from 1 to 0 over the recoil time and is squared below, so halfway through only a
    // quarter of the jolt is left.
    const float left = clamp01(1 - (now() - launcher_->lastVolleyTime()) / seconds_);
    object().setLocalPosition(rest_ - worldForward * (distance_ * left * left));
}

void RideDuringBattle::onFrame() {
    const auto battle = hub().gameSceneController;
    PathMover& mover = *object().get<PathMover>();
    // With no battle at all the ride goes on.
    battle && !battle->isRunning() ? mover.pause() : mover.resume();
}

void SensitivityRelay::onFrame() {
    const float setting = Constants::getSensitivity();
    // Stores the setting and stops here if it is unchanged, so the look is updated only on a
    // change.
    if (std::exchange(relayed_, setting) == setting) return;
    TouchLook& look = *object().get<TouchLook>();
    look.settingsSensitivity = setting;
    look.setSettingsSensitivity();
}

void FigureDriver::onFrame() {
    const PlayerAnimationHandler& handler = *object().get<PlayerAnimationHandler>();
    const WeaponLauncher& gun = *launchers.at(handler.currentGunId);
    SceneObject& rig = *object().parent();
    // Slot 1 of the rig's weapons follows the gun shown, so the list must already have two
    // entries.
    rig.get<WeaponController>()->WeaponLists.at(1) = gun.object();

    // The figure turns as a whole with the aim, but only its waist bends up and down.
    object().setLocalAngles({0, look->object().localAngles().y, 0});
    waist->setLocalAngles({-look->rotationY, 0, 0});

    Animator& animator = *handler.animator;
    const auto battle = hub().gameSceneController;
    // A lost battle leaves the figure crouched, whatever the rig's stance.
    const bool down = battle && battle->isGameOver && battle->PlayerHealth <= 0;
    const bool standing = rig.get<PlayerMovementController>()->isStanding;
    animator.setBool("Aim", true);
    animator.setBool("Crouch", down || !standing);
    if (gun.lastVolleyTime() > lastVolley_) animator.setTrigger("Fire");
    lastVolley_ = std::max(lastVolley_, gun.lastVolleyTime());
    // Triggers on the change to reloading only, not on each frame of it.
    if (!std::exchange(wasReloading_, gun.Reloading) && gun.Reloading) animator.setTrigger("Reload");
}

} // namespace redoubt
