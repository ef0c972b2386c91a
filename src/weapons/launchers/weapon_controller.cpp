/*
 * Turns held keys and calls from the panel into shots of the launchers listed on a rig. It may ask
 * for a shot in each frame, because the launcher itself refuses those that come too early.
 */
#include "weapons/launchers/weapon_controller.h"

#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {

void WeaponController::LaunchWeapon() {
    shoot(CurrentWeapon);
}

void WeaponController::LaunchWeapon(int index) {
    // With `doubleMachine` a request for the gun goes at random to it or its twin, and
    // `CurrentWeapon` records which.
    CurrentWeapon = index == 1 && doubleMachine ? dice().whole(1, 2) : index;
    LaunchWeapon();
}

Ref<WeaponLauncher> WeaponController::launcher(int index) const {
    // The range is tested before the list is read, so a bad index or an empty slot gives no
    // launcher.
    const bool listed = index >= 0 && index < std::ssize(WeaponLists) && WeaponLists[index];
    return listed ? WeaponLists[index]->get<WeaponLauncher>() : nullptr;
}

void WeaponController::onFrame() {
    if (input().keyHeld(Key::F)) shoot(CurrentWeapon = 0);
    if (input().keyHeld(Key::G)) {
        shoot(1);
        shoot(CurrentWeapon = 2);
    }
}

void WeaponController::shoot(int index) {
    if (const auto chosen = launcher(index)) chosen->Shoot();
}

} // namespace redoubt
