#pragma once

#include <optional>
#include <string>

namespace redoubt {

struct WeaponData {
    std::string name;
    std::string path_TPV, path_FPV; ///< The models seen from outside and in the hands.
    std::string path_Sound_Attack;
    float attackRate = 0; ///< Seconds between attacks.
    float reloadTime = 0;
    int _magzine = 0; ///< Spare clips.
    int _clip = 0;
    int _bullets = 0; ///< Projectiles in one shot.
    float _damage = 10;
    float _range = 100;
    float _zoomVal = 25;
};

/// A fixed catalogue of weapon records by slot and id. The guns in the player's hands do not read it.
/// An older record that is kept as it stands, odd names included (its "Shotguns" slot holds a pistol), for the
/// callers that look its rows up by these names; a new weapon is not added here.
struct Weapons {
    enum class wSlotsType { Melee, Shotguns, Assault_Rifle, Sniper_Rifle, Gernade };

    static std::optional<WeaponData> GetDataByID_Fast(int id, wSlotsType slot);
    /// With the upgrades bought in the store.
    static std::optional<WeaponData> GetDataByID_WeaponStore(int id, wSlotsType slot);
};

} // namespace redoubt
