/*
 * Filters trigger contacts down to the player and hands each one to the pick-up's own collect.
 * Guns and inventory items go to the weaponselector on the player's object, while ammunition goes
 * through WeaponAmmoManagerCS as a message. A pick-up that finds no receiver for its goods gives
 * nothing, and the inventory and ammunition kinds then stay as they were.
 */
#include "weapons/inventory/pickups.h"

#include "economy/wallet/weapon_manager_store.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "foundation/sound_controller.h"
#include "interface/popups/popup_manager.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "weapons/inventory/ammo_bridge.h"
#include "weapons/inventory/weapon_selector.h"

namespace redoubt {
namespace {

constexpr int roundsPerVisit = 8;

void announce(std::string text) {
    if (!hub().uiPopUpManager) return;
    hub().uiPopUpManager->ShowPopUp("SmallPopUp", {.description = std::move(text), .screenStayTime = 2});
}

} // namespace

void Pickup::onTriggerEnter(Collider& other) {
    if (other.object().hasTag("Player")) collect(other.object());
}

// Other ids keep the name already set.
void AddWeaponWithAmmo::SetGunName() {
    if (gunId == 0) gunName = "Pistol";
    if (gunId == 8) gunName = "Remote Bomb";
}

void AddWeaponWithAmmo::onAlive() {
    // A gun that the store already counts as unlocked is not offered again.
    if (shouldUnlockFromStore && hub().weaponManager->GetIsGunUnlocked(gunId)) object().setActive(false);
}

void AddWeaponWithAmmo::collect(SceneObject& player) {
    // Set on the first contact, so that a second one cannot give the gun twice.
    if (std::exchange(isCollected, true)) return;
    if (hub().soundController) hub().soundController->PlayGunCollectSound();

    const auto inventory = player.get<weaponselector>();
    if (shouldUnlockFromStore) {
        if (inventory) inventory->AddWeapon(gunId);
        WeaponManagerStore& store = *hub().weaponManager;
        // Read before PurchaseGun, which would change the answer.
        const bool isNew = !store.GetIsGunUnlocked(gunId);
        announce(isNew ? "New Weapon Unlocked" : gunName + " Collected");
        if (isNew) store.PurchaseGun(gunId);
    } else if (inventory) {
        inventory->AddWeaponWithAmmos(gunId, ammos, clipSize);
        announce(gunName + " Collected");
    }
    object().setActive(false);
}

void InventoryPickup::collect(SceneObject& player) {
    const auto inventory = player.get<weaponselector>();
    if (!inventory) return;
    give(*inventory);
    inventory->playSwithSound();
    object().setActive(false);
    object().destroy();
}

void grenadepickup::give(weaponselector& inventory) {
    ++inventory.grenade;
}

void TriggerWeapon::give(weaponselector& inventory) {
    // Leaves unlockedGunsIds alone, so setHaveWeapons, which rebuilds the flags from that list,
    // would drop this weapon. A number outside the list throws.
    inventory.HaveWeapons.at(weaponNumber) = true;
}

void PickUpHandler::onTriggerEnter(Collider& other) {
    logOldLine("collisionENter {}", other.object().tag());
    Pickup::onTriggerEnter(other);
}

// The object stays active, so every entry by the player gives another eight rounds.
void PickUpHandler::collect(SceneObject& player) {
    const auto bridge = player.get<WeaponAmmoManagerCS>();
    if (!bridge) return;
    bridge->AddAmmos(roundsPerVisit);
    if (Constants::isSoundOn()) audio().playAt(pickUpSound, object().position());
}

void PickupDisplay::onFrame() {
    object().rotate({0, 70 * frameTime(), 0});
    // With a height of 0.9 the model swings between 0.84 and 0.96, once in about 3.1 s. Its local
    // x and z are held at zero.
    object().setLocalPosition({0, height + 0.06f * std::sin(2 * timeSinceSceneLoad()), 0});
}

} // namespace redoubt
