#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/wallet/weapon_manager_store.h"

namespace redoubt {

class DataNode;

/// The weapons of data/guns.yaml. A weapon's position in `weapons` is its gun id.
struct GunList {
    struct Weapon {
        std::string key; ///< What stage files, models and sounds call it.
        std::string name;
    };

    std::vector<Weapon> weapons;
    /// The store's guns, which come first.
    std::vector<GunModel> sold;
};

GunList readGunList(const DataNode& file);
const GunList& gunList();

/// For `WeaponManagerStore`.
std::vector<GunModel> readGunModels();
std::optional<int> gunIdOf(std::string_view key);
/// The model of a weapon without hands: centred, at its true size and pointing along +z.
std::string displayModelOf(int gunId);

} // namespace redoubt
