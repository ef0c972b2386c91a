#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/wallet/weapon_manager_store.h"
#include "platform/storage/data_node.h"

namespace redoubt {

/// The weapons of data/guns.yaml. A weapon's position in `weapons` is its gun id.
struct GunList {
    struct Weapon {
        std::string key; ///< What stage files, models and sounds call it.
        std::string name;
        /// Its entry in the file, from which its builder reads the numbers that its kind needs.
        DataNode numbers;
    };

    std::vector<Weapon> weapons;
    /// The store's guns, which come first.
    std::vector<GunModel> sold;
    /// The strike of every blade, and of every gun's melee interlude.
    DataNode melee;
    /// The hand grenades that the walker carries and throws.
    DataNode grenades;
};

/// How the rays of one shot scatter and how far they carry, as a ray gun's `shot` in data/guns.yaml gives it.
struct Shot {
    float spread = 0; ///< From the hip: the furthest a ray strays, sideways and up, for each metre forward.
    float aimed = 0;  ///< The same with the sights raised.
    float range = 0;  ///< In metres.
    int pellets = 0;  ///< Rays in one shot.
};
void readData(const DataNode& node, Shot& shot);

GunList readGunList(const DataNode& file);
/// The current run's weapons: data/guns.yaml, unless the run was given a list of its own.
const GunList& gunList();
/// Gives the current run a list in place of data/guns.yaml, before anything is built from it.
void useGunList(GunList list);

/// For `WeaponManagerStore`.
std::vector<GunModel> readGunModels();
std::optional<int> gunIdOf(std::string_view key);
/// The entry of that weapon in the gun list.
const GunList::Weapon& weaponOf(std::string_view key);
/// The model of a weapon without hands: centred, at its true size and pointing along +z.
std::string displayModelOf(int gunId);

} // namespace redoubt
