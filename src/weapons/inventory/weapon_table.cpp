/*
 * Looks up a weapon record by slot and id in a constant table and returns a copy with full
 * resource paths. The store variant starts from the same record and overwrites some figures with
 * the current values of the store's upgrade tracks, so it needs hub().weaponManager for those
 * slots. A pair that is not in the table gives an empty result from both lookups.
 */
#include "weapons/inventory/weapon_table.h"

#include "economy/wallet/weapon_manager_store.h"
#include "foundation/game_controller.h"

namespace redoubt {
namespace {

using Slot = Weapons::wSlotsType;

// Slot and id together form the key, since ids start again at 0 in each slot.
struct Row {
    Slot slot;
    int id;
    WeaponData data; ///< Its paths leave out their folders.
};

// clang-format off
const Row rows[] = {
    {Slot::Melee,         0, {"Hands",   "",        "v_Knife",    "Knife/attack",     1.5f,  0,    0,  0,  0, 10,  10}},
    {Slot::Melee,         1, {"Knife",   "Knife",   "v_Knife",    "Knife/attack",     1.5f,  0,    0,  0,  0, 10,  10}},
    {Slot::Shotguns,      0, {"Glock18", "Glock18", "v_glock18",  "Glock18/shot1",    0.3f,  2.7f, 20, 8,  1, 20,  50}},
    {Slot::Shotguns,      1, {"Gernade", "Awp",     "QZ_Gernade", "",                 2,     3,    5,  1,  1, 110, 200}},
    {Slot::Assault_Rifle, 0, {"M4",      "M4",      "v_M4",       "AK47/singleshot1", 0.2f,  3,    5,  30, 1, 50,  100}},
    {Slot::Assault_Rifle, 1, {"AK47",    "AK47",    "v_AK47",     "AK47/singleshot1", 0.22f, 3,    5,  20, 1, 75,  100}},
    {Slot::Sniper_Rifle,  0, {"AWP",     "Awp",     "v_AWP",      "",                 0.3f,  1,    5,  1,  1, 110, 200}},
    {Slot::Gernade,       0, {"Gernade", "Awp",     "QZ_Gernade", "",                 2,     3,    10, 10, 1, 110, 200}},
};
// clang-format on

WeaponData withFolders(WeaponData data) {
    const auto prefix = [](std::string& path, const char* folder) {
        // An empty path stays empty, so a caller can still tell that there is none. "v_M4" becomes
        // "Prefabs/Weapons/FPV/v_M4".
        if (!path.empty()) path.insert(0, folder);
    };
    prefix(data.path_TPV, "Prefabs/Weapons/TPV/");
    prefix(data.path_FPV, "Prefabs/Weapons/FPV/");
    prefix(data.path_Sound_Attack, "Sounds/Weapons/");
    return data;
}

float upgraded(int gunId, GunModel::Track track) {
    return hub().weaponManager->GetGunModelWithId(gunId).GetUpgradeItemById(track).GetCurrentItemValues();
}

// Replaces the timing, damage and clip figures; the name, paths, range and projectile count stay
// those of the row.
void overlay(WeaponData& data, int spareClips, int gunId) {
    data._magzine = spareClips;
    data.attackRate = upgraded(gunId, GunModel::fireRateTrack);
    data._damage = upgraded(gunId, GunModel::damageTrack);
    data.reloadTime = upgraded(gunId, GunModel::reloadTimeTrack);
    // The track holds a float, but a clip counts whole rounds.
    data._clip = roundToInt16(upgraded(gunId, GunModel::clipSizeTrack));
}

} // namespace

std::optional<WeaponData> Weapons::GetDataByID_Fast(int id, wSlotsType slot) {
    for (const Row& row : rows)
        if (row.slot == slot && row.id == id) return withFolders(row.data);
    return std::nullopt;
}

std::optional<WeaponData> Weapons::GetDataByID_WeaponStore(int id, wSlotsType slot) {
    std::optional<WeaponData> data = GetDataByID_Fast(id, slot);
    // Returns before the store is asked about a weapon that has no row.
    if (!data) return data;
    switch (slot) {
        case Slot::Melee: break;
        case Slot::Shotguns:
            // The row only proves that the id exists: a rocket launcher record replaces it whole,
            // with fixed figures and no upgrades.
            if (id == 1)
                return withFolders({"Rocketlauncher", "Glock18", "v_RocketLauncher", "Glock18/shot1", 0.3f, 1.3f, 100,
                                    1, 1, 110, 200, 40});
            // The pistol takes its upgrades from store gun 0 and has 30 spare clips.
            overlay(*data, 30, 0);
            break;
        case Slot::Assault_Rifle: overlay(*data, id == 0 ? 50 : 100, id); break;
        case Slot::Sniper_Rifle:
            // The rifle's id in this slot is 0, but its upgrades are those of store gun 2, the
            // only ones here to include zoom.
            overlay(*data, 100, 2);
            data->_zoomVal = upgraded(2, GunModel::zoomTrack);
            break;
        case Slot::Gernade:
            // Fixed figures, with no upgrades; the reload time and damage remain the row's 3 and
            // 110.
            data->attackRate = 2.2f;
            data->_magzine = 1;
            data->_clip = 5;
            data->_zoomVal = 40;
            break;
    }
    return data;
}

} // namespace redoubt
