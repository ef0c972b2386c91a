/*
 * Switches the panel's pages and turns its buttons into shots and lowered counters. The active
 * page object is itself the record of the current page, so the click handlers read it and
 * `showPage` changes it. A held fire button is repeated by `onFrame`, and a spend on an empty
 * counter leads to the store.
 */
#include "weapons/launchers/weapon_panel.h"

#include <algorithm>

#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

void WeaponSwitcher::leftClick() {
    // Left walks from health to air strike, machine gun and rockets, one page a click, and hides
    // its own arrow at the end.
    if (machine_gun->isActiveSelf()) {
        showPage(rockets, "Rockets");
        left->setActive(false);
        ammosLeft->setText(rocket_limit);
    } else if (air_strike_pack->isActiveSelf()) {
        showPage(machine_gun, "Machine");
        right->setActive(true);
        ammosLeft->setText("");
    } else if (health_->isActiveSelf()) {
        showPage(air_strike_pack, "Air strike");
        right->setActive(true);
        ammosLeft->setText(air_strike_limit);
    }
}

void WeaponSwitcher::rightClick() {
    if (rockets->isActiveSelf()) {
        fireRocket();
    } else if (air_strike_pack->isActiveSelf()) {
        showPage(health_, "Health");
        right->setActive(false);
        ammosLeft->setText(health_refil_limit);
    }
}

void WeaponSwitcher::OnPressedState() {
    canFire = true;
    // Starting the timer at the press puts the first shot of a held button a little over 0.2
    // seconds later, like those that follow.
    fireTimer = now();
}

void WeaponSwitcher::airstrike_fire() {
    spend(air_strike_limit, *airstrike_Left, "air_strike_count", "R is ");
}

void WeaponSwitcher::health_consume() {
    spend(health_refil_limit, *health_left, "medic_pack_count", "H is ");
}

void WeaponSwitcher::selectSotre() {
    setTimeScale(0);
    storePanel->setActive(true);
    // When both sticks are hidden already, as on a second call with the store open, the earlier
    // answer in `is_Joystic1` is kept.
    if (!joystic->isActiveSelf() && !joystic2->isActiveSelf()) return;
    is_Joystic1 = joystic->isActiveSelf();
    (is_Joystic1 ? joystic : joystic2)->setActive(false);
}

void WeaponSwitcher::check_Fire_pos() {
    launch(1);
    // The tank fires the gun and its twin together.
    if (currentPlayer == playerType::Tank) launch(2);
}

void WeaponSwitcher::onAlive() {
    can_rocketFire = is_Joystic1 = true;
    logOldLine("TOTAL AIR IS{}", prefs().getInt("air_strike_count"));
    rocket_limit = 0;
    logOldLine("Total AIRR ISSS{}", air_strike_limit);
    airstrike_Left->setText(air_strike_limit);
    health_left->setText(health_refil_limit);
    ammosLeft->setText(rocket_limit);
    showPage(rockets, "Machine");
}

void WeaponSwitcher::onFrame() {
    if (!canFire || now() - fireTimer <= 0.2f) return;
    check_Fire_pos();
    fireTimer = now();
}

void WeaponSwitcher::showPage(const Ref<SceneObject>& page, std::string title) {
    // Exactly the given page is left active, which the click handlers rely on to tell where they
    // are.
    for (const auto& each : {machine_gun, rockets, air_strike_pack, health_}) each->setActive(each == page);
    label->setText(std::move(title));
}

void WeaponSwitcher::fireRocket() {
    if (!can_rocketFire) return callAfter(1, "enable_rocket", &WeaponSwitcher::enable_rocket);
    // The shot has to come before `spend`, which lowers the count: with one rocket left, testing
    // afterwards would find 0 and not fire. At 0 nothing is launched and `spend` opens the store.
    if (rocket_limit > 0) check_Missile_pos();
    spend(rocket_limit, *ammosLeft, "saved_missiles", "Misisle is ");
}

void WeaponSwitcher::spend(int& limit, Text& counter, std::string_view key, std::string_view logPrefix) {
    if (limit <= 0) return selectSotre();
    // The saved stock stops at 0: 5 becomes 4, while 1 and 0 both give 0. It is separate from
    // `limit`, which is lowered on its own below.
    const int stock = std::max(prefs().getInt(key), 1) - 1;
    prefs().setInt(key, stock);
    logOldLine("{}{}", logPrefix, stock);
    counter.setText(--limit);
}

void WeaponSwitcher::launch(int index) {
    // The rig in use must be set and must carry a `WeaponController`, as neither is tested here.
    WeaponController& rig = *(currentPlayer == playerType::Tank ? Tank : Player)->get<WeaponController>();
    // Setting the index directly bypasses the random choice of `LaunchWeapon(int)`, so 1 means the
    // gun itself even with `doubleMachine`.
    rig.CurrentWeapon = index;
    rig.LaunchWeapon();
}

} // namespace redoubt
