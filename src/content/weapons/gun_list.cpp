/*
 * Turns the weapon data into a checked `GunList` and answers lookups by key or gun id.
 * `readGunList` reads the sold guns before the found weapons, so a sold gun has the same index in
 * `sold` and in `weapons`, and that index is its id. Lookups go through `gunList()`, which gives
 * the run's own list if one was set and the shipped one otherwise, so a replaced list reaches them
 * all.
 */
#include "content/weapons/gun_list.h"

#include <algorithm>

#include "platform/core/format.h"
#include "platform/scene/per_run.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

/// By `GunModel::Track`. They are part of the saved keys.
constexpr std::string_view trackNames[] = {"Clip", "Damage", "Reload", "Zoom", "FireRate", "Ammo"};

UpgradeItem readTrack(const DataNode& node, int id) {
    // The cost list starts with a 0 for the value the gun comes with, so that costs and values
    // share an index. Values 10, 12, 15 with prices 100, 200 give costs 0, 100, 200.
    UpgradeItem track{.name = node.key(), .id = id, .cost = {0}};
    if (node.isValue()) {
        // A bare number is a track with a single value and nothing to buy.
        track.values = {node.as<float>()};
    } else {
        node.allowOnly({"values", "prices"});
        track.values = node.get<std::vector<float>>("values");
        for (const int price : node.get<std::vector<int>>("prices")) track.cost.push_back(price);
    }
    // Must come before the minimum checks: the cost list is never empty, so equal sizes also rule
    // out an empty value list, for which `std::ranges::min` is undefined.
    node.require(track.cost.size() == track.values.size(), "expected one price for each value after the first");
    node.require(std::ranges::min(track.values) > 0, "expected values above 0");
    node.require(std::ranges::min(track.cost) >= 0, "expected no negative price");
    return track;
}

/// The guns whose projectiles carry the damage of their "Damage" track, which the store therefore cannot raise.
constexpr std::string_view fixedDamageGuns[] = {"bow", "crossbow"};

GunModel readGun(const DataNode& node, int id) {
    // `shot` is let through here but read later, by `addWeapon`.
    node.allowOnly({"key", "name", "price", "Clip", "Damage", "Reload", "Zoom", "FireRate", "Ammo", "shot"});
    GunModel gun{.name = node.get<std::string>("name"), .id = id, .weaponCost = node.get<int>("price")};
    node["price"].require(gun.weaponCost >= 0, "expected no negative price");
    for (int track = 0; track < GunModel::trackCount; ++track)
        gun.upgradeItems.push_back(readTrack(node[trackNames[track]], track));
    gun.updateAllValues();

    // Looks at the largest value on the track, so that no upgrade passes the limit either: a
    // revolver with 5, 6 is accepted, one with 6, 7 is not.
    const auto limitClip = [&](std::string_view key, float most) {
        if (node["key"].text() != key) return;
        node["Clip"].require(std::ranges::max(gun.GetClipSizeItem().values) <= most, "more rounds than the gun holds");
    };
    limitClip("revolver", 6);
    limitClip("thumper", 2);
    if (std::ranges::find(fixedDamageGuns, node["key"].text()) != std::end(fixedDamageGuns))
        node["Damage"].require(node["Damage"].isValue(), "expected one value: its projectile's damage is not sold");
    return gun;
}

// The position found is the gun id. Nothing comes back for an unknown key.
std::optional<int> findKey(const GunList& list, std::string_view key) {
    const auto found = std::ranges::find(list.weapons, key, &GunList::Weapon::key);
    if (found == list.weapons.end()) return std::nullopt;
    return static_cast<int>(found - list.weapons.begin());
}

/// What a found weapon may say of itself; which of them it needs depends on its kind.
void checkFoundNumbers(const DataNode& node) {
    node.allowOnly({"key", "name", "clip", "ammo", "damage", "zoom", "force", "shot"});
    // Absent keys pass, because the kinds of weapon need different ones; only what is present is
    // checked.
    for (const std::string_view key : {"clip", "ammo"})
        if (node.has(key)) node[key].require(node.get<int>(key) > 0, "expected a whole number above 0");
    for (const std::string_view key : {"damage", "zoom", "force"})
        if (node.has(key)) node[key].require(node.get<float>(key) > 0, "expected a number above 0");
}

void addWeapon(GunList& list, const DataNode& node) {
    // Keys are unique across sold and found weapons together, since `findKey` would never reach a
    // second entry.
    node["key"].require(!findKey(list, node["key"].text()), "expected a key that no other weapon has");
    // The result is dropped: reading it here runs the checks on a shot while the list loads, not
    // when the weapon is first built.
    if (node.has("shot")) node.get<Shot>("shot");
    list.weapons.push_back({node["key"].text(), node.get<std::string>("name"), node});
}

// Empty until `useGunList` fills it, which means that the run uses the shipped list.
PerRun<std::optional<GunList>> ownList;

} // namespace

void readData(const DataNode& node, Shot& shot) {
    node.allowOnly({"spread", "aimed", "range", "pellets"});
    shot = {node.get<float>("spread"), node.get<float>("aimed"), node.get<float>("range"), node.get<int>("pellets")};
    node.require(shot.spread >= 0 && shot.aimed >= 0, "expected no negative spread");
    node["range"].require(shot.range > 0, "expected a range above 0");
    node["pellets"].require(shot.pellets > 0, "expected at least one pellet");
}

GunList readGunList(const DataNode& file) {
    file.allowOnly({"sold", "found", "melee", "grenades"});
    // The strike and the grenades are read last, so that a fault among the weapons is the one reported.
    GunList list{.melee = file, .grenades = file};
    for (const DataNode& node : file.list("sold")) {
        // The id is the number of guns read so far, so the first is 0. With three sold guns, the
        // first found weapon gets id 3.
        list.sold.push_back(readGun(node, static_cast<int>(list.sold.size())));
        addWeapon(list, node);
    }
    file.require(list.sold.size() >= 3, "expected a pistol, a rifle and a shotgun at least");
    for (const DataNode& node : file.list("found")) {
        checkFoundNumbers(node);
        addWeapon(list, node);
    }
    list.grenades = file["grenades"];
    list.grenades.allowOnly({"carried", "force"});
    list.grenades["carried"].require(list.grenades.get<int>("carried") >= 0, "expected no negative number");
    list.grenades["force"].require(list.grenades.get<float>("force") > 0, "expected a number above 0");
    list.melee = file["melee"];
    list.melee.allowOnly({"damage", "reach", "spread", "push"});
    for (const std::string_view key : {"damage", "reach", "spread", "push"})
        list.melee[key].require(list.melee.get<float>(key) >= 0, "expected no negative number");
    return list;
}

const GunList& gunList() {
    // Loaded and checked once, at the first call, even when the run has a list of its own.
    static const GunList shipped = readGunList(DataNode::load("guns"));
    // The runtime is asked first, so that the per-run value is not touched outside a run.
    if (!isRuntimeRunning() || !ownList()) return shipped;
    return *ownList();
}

// Replacing a list set earlier destroys its weapons, so a reference from `weaponOf` into that list
// must not be kept across this call.
void useGunList(GunList list) {
    ownList() = std::move(list);
}

std::vector<GunModel> readGunModels() {
    // Returned by value, so the caller can change its guns without altering the list.
    return gunList().sold;
}

std::optional<int> gunIdOf(std::string_view key) {
    return findKey(gunList(), key);
}

// For keys that must exist: an unknown one throws, whereas `gunIdOf` leaves that case to the
// caller.
const GunList::Weapon& weaponOf(std::string_view key) {
    const std::optional<int> id = gunIdOf(key);
    if (!id) throw FatalError(format("data/guns.yaml: there is no weapon called {}", key));
    return gunList().weapons[*id];
}

std::string displayModelOf(int gunId) {
    return "weapons/" + gunList().weapons.at(gunId).key;
}

} // namespace redoubt
