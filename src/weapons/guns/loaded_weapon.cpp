/*
 * Keeps the count of rounds in the clip and in the reserve, and runs the reload that moves them
 * from one to the other. A reload locks climbing and switching, refills partway through its time
 * and then unlocks; abandon unlocks when the routine is dropped. Since the inventory owns the
 * reserve, load reports the new figure back after changing the local copy.
 */
#include "weapons/guns/loaded_weapon.h"

#include <algorithm>

#include "battle/player/walker.h"
#include "economy/wallet/weapon_manager_store.h"
#include "platform/input/input.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {

void LoadedWeapon::onFirstFrame() {
    // Has to precede the base call, which draws the weapon.
    measureClip();
    HeldWeapon::onFirstFrame();
}

void LoadedWeapon::onMessage(const Message& message) {
    HeldWeapon::onMessage(message);
    message.answer("pickAmmo", *this, &LoadedWeapon::pickAmmo);
}

void LoadedWeapon::pickAmmo(int inventoryAmmo) {
    ammo = inventoryAmmo;
    canreload = true;
}

void LoadedWeapon::shareReserve() {
    // The exchange lets the weapon's own ammo through once; later draws only read the inventory's
    // figure, which may have grown meanwhile.
    if (!std::exchange(handedInReserve_, true)) inventory->InitCurrentWeaponAmmo(ammo);
    pickAmmo(inventory->currentReserve());
}

void LoadedWeapon::setReloading(bool reloading) {
    isreloading = reloading;
    // Either may be gone already when the battle's scene closes.
    if (playercontrol) playercontrol->canclimb = !reloading;
    if (inventory) inventory->canswitch = !reloading;
}

void LoadedWeapon::abandon() {
    HeldWeapon::abandon();
    if (isreloading) setReloading(false);
}

void LoadedWeapon::refill() {
    // A reserve that cannot fill a fresh clip tops up the one in the gun, which then keeps what it held.
    if (ammo >= clipSize) currentammo = 0;
    load(clipSize - currentammo);
}

void LoadedWeapon::load(int rounds) {
    // The lower bound keeps a negative request from moving rounds back into the reserve.
    const int loaded = std::max(std::min(rounds, ammo), 0);
    currentammo += loaded;
    ammo -= loaded;
    inventory->UpdateCurrentWeaponAmmo(ammo);
    inventory->currentammo = currentammo;
}

Routine LoadedWeapon::setreload(float duration, float refillAt) {
    setReloading(true);
    // For a duration of 2 and a refillAt of 0.6 the rounds arrive after 1.2 s and the lock ends
    // 0.8 s later. A reload dropped before this wait ends has moved nothing.
    co_await seconds(duration * refillAt);
    refill();
    onRefill();
    co_await seconds(duration * (1 - refillAt));
    setReloading(false);
}

bool LoadedWeapon::isReloadRequested() const {
    return input().buttonHeld("Reload") && currentammo != clipSize && ammo > 0;
}

void LoadedWeapon::clickEmpty() {
    if (!myAudioSource->isPlaying()) myAudioSource->playOneShot(emptySound);
}

void FPSCommonWeaponSpecs::takeUpgrades(const GunModel& model) {
    const auto value = [&](GunModel::Track track) { return model.GetUpgradeItemById(track).GetCurrentItemValues(); };
    // Sets the clip's content along with its capacity, so the gun starts full.
    currentammo = clipSize = roundToInt16(value(GunModel::clipSizeTrack));
    fireAnimSpeed = value(GunModel::fireRateTrack);
    damage = value(GunModel::damageTrack);
    aimFOV = value(GunModel::zoomTrack);
    ammo = roundToInt16(value(GunModel::totalBulletsTrack));
}

} // namespace redoubt
