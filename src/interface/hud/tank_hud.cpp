/*
 * Reads the wheel each frame, writes the choice straight into the WeaponController, and keeps a
 * copy in currentWeapon for drawing. Without a controller on the same object it neither reads
 * input nor draws.
 */
#include "interface/hud/tank_hud.h"

#include "platform/core/format.h"
#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/ui/immediate.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

void TankHUD::onFirstFrame() {
    weaponManager = object().get<WeaponController>();
}

void TankHUD::onFrame() {
    if (!weaponManager) return;
    if (input().keyPressed(Key::Escape)) scenes().load(0);
    // A reference, so the assignments below change the controller itself.
    int& weapon = weaponManager->CurrentWeapon;
    const int last = int(weaponManager->WeaponLists.size()) - 1;
    // Wraps at both ends: with three weapons, wheel down from 0 gives 2 and wheel up from 2 gives
    // 0. With an empty list, wheel down gives -1, which onGui's range check catches.
    if (input().wheel() < 0) weapon = weapon > 0 ? weapon - 1 : last;
    if (input().wheel() > 0) weapon = weapon < last ? weapon + 1 : 0;
    currentWeapon = weapon;
}

void TankHUD::onGui() {
    if (!weaponManager || currentWeapon < 0 || currentWeapon >= std::ssize(weaponManager->WeaponLists)) return;
    const float height = float(screen().size.y);
    GuiStyle style;
    style.text.size = 15;
    gui().label({20, 20, 300, 30}, format("Weapon Index {}", currentWeapon), style);
    gui().label({20, 80, 300, 30}, "Esc back to mainmenu", style);
    gui().label({20, height - 50, 300, 30}, "Scroll Mouse to Change weapons", style);
    gui().label({20, height - 70, 300, 30}, "W A S D to Move", style);
    style.text.size = 25;
    gui().label({20, 40, 300, 50}, weaponManager->WeaponLists[currentWeapon]->name(), style);
}

} // namespace redoubt
