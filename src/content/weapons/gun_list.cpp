#include "content/weapons/gun_list.h"

#include <algorithm>

#include "platform/storage/data_node.h"

namespace redoubt {
namespace {

/// By `GunModel::Track`. They are part of the saved keys.
constexpr std::string_view trackNames[] = {"Clip", "Damage", "Reload", "Zoom", "FireRate", "Ammo"};

UpgradeItem readTrack(const DataNode& node, int id) {
    UpgradeItem track{.name = node.key(), .id = id, .cost = {0}};
    if (node.isValue()) {
        track.values = {node.as<float>()};
    } else {
        node.allowOnly({"values", "prices"});
        track.values = node.get<std::vector<float>>("values");
        for (const int price : node.get<std::vector<int>>("prices")) track.cost.push_back(price);
    }
    node.require(track.cost.size() == track.values.size(), "expected one price for each value after the first");
    node.require(std::ranges::min(track.values) > 0, "expected values above 0");
    node.require(std::ranges::min(track.cost) >= 0, "expected no negative price");
    return track;
}

GunModel readGun(const DataNode& node, int id) {
    node.allowOnly({"key", "name", "price", "Clip", "Damage", "Reload", "Zoom", "FireRate", "Ammo"});
    GunModel gun{.name = node.get<std::string>("name"), .id = id, .weaponCost = node.get<int>("price")};
    node["price"].require(gun.weaponCost >= 0, "expected no negative price");
    for (int track = 0; track < GunModel::trackCount; ++track)
        gun.upgradeItems.push_back(readTrack(node[trackNames[track]], track));
    gun.updateAllValues();

    const auto limitClip = [&](std::string_view key, float most) {
        if (node["key"].text() != key) return;
        node["Clip"].require(std::ranges::max(gun.GetClipSizeItem().values) <= most, "more rounds than the gun holds");
    };
    limitClip("revolver", 6);
    limitClip("thumper", 2);
    return gun;
}

std::optional<int> findKey(const GunList& list, std::string_view key) {
    const auto found = std::ranges::find(list.weapons, key, &GunList::Weapon::key);
    if (found == list.weapons.end()) return std::nullopt;
    return static_cast<int>(found - list.weapons.begin());
}

void addWeapon(GunList& list, const DataNode& node) {
    node["key"].require(!findKey(list, node["key"].text()), "expected a key that no other weapon has");
    list.weapons.push_back({node["key"].text(), node.get<std::string>("name")});
}

} // namespace

GunList readGunList(const DataNode& file) {
    file.allowOnly({"sold", "found"});
    GunList list;
    for (const DataNode& node : file.list("sold")) {
        list.sold.push_back(readGun(node, static_cast<int>(list.sold.size())));
        addWeapon(list, node);
    }
    file.require(list.sold.size() >= 3, "expected a pistol, a rifle and a shotgun at least");
    for (const DataNode& node : file.list("found")) {
        node.allowOnly({"key", "name"});
        addWeapon(list, node);
    }
    return list;
}

const GunList& gunList() {
    static const GunList list = readGunList(DataNode::load("guns"));
    return list;
}

std::vector<GunModel> readGunModels() {
    return gunList().sold;
}

std::optional<int> gunIdOf(std::string_view key) {
    return findKey(gunList(), key);
}

std::string displayModelOf(int gunId) {
    return "weapons/" + gunList().weapons.at(gunId).key;
}

} // namespace redoubt
