/*
 * Turns calls into messages on the component's own object, packing several figures into one list
 * of integers whose order the receiver must know. It also runs a timed switch for one scene
 * object.
 */
#include "weapons/inventory/ammo_bridge.h"

#include "economy/wallet/weapon_manager_store.h"

namespace redoubt {

void WeaponAmmoManagerCS::setAmmos(int gunId, int clipSize, int totalBullets) {
    object().send("setAmmosJS", std::vector{gunId, clipSize, totalBullets});
}

void WeaponAmmoManagerCS::setDefaultGuns(const std::vector<int>& gunIds) {
    object().send("setDefaultGunsJS", gunIds);
    gunCount = static_cast<int>(gunIds.size());
}

void WeaponAmmoManagerCS::setGunSpecs(int gunId, const GunModel& model) {
    std::vector<int> figures;
    // Sends each track in the enum's order, rounded, with the gun id last.
    for (int track = GunModel::clipSizeTrack; track <= GunModel::fireRateTrack; ++track)
        figures.push_back(roundToInt16(model.GetUpgradeItemById(track).GetCurrentItemValues()));
    figures.push_back(gunId);
    object().send("setGunSpecsJS", figures);
}

int WeaponAmmoManagerCS::getIndexAccordingToNewController(int index) {
    // Indices 0 and 1 both give 2, 2 gives 3 and 3 gives 4; anything else gives 1.
    constexpr int indices[] = {2, 2, 3, 4};
    return index >= 0 && index < std::ssize(indices) ? indices[index] : 1;
}

void WeaponAmmoManagerCS::enablePoison() {
    poison->setActive(true);
    // Drops the earlier timer: a second call at 3 s ends the effect at 8 s, not at 5 s.
    cancelCalls("disablePoison");
    callAfter(5, "disablePoison", &WeaponAmmoManagerCS::disablePoison);
}

} // namespace redoubt
