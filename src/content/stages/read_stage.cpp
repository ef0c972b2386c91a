/*
 * Reads stage files into StagePlan values and checks them on the way, so that the builder can rely
 * on their contents. readStagePlan takes the general facts first, then the player's rig with what
 * depends on it, then props, pickups, animals and zones, and the locations last. Small readers for
 * points, spots and things are shared with the reader of locations. The full list of stages is
 * read on first use and kept.
 */
#include <algorithm>

#include "content/enemies/placed_enemies.h"
#include "content/places/atmosphere.h"
#include "content/rigs/rigs.h"
#include "content/stages/stage_reading.h"
#include "content/stages/stage_things.h"
#include "content/weapons/gun_list.h"
#include "foundation/catalogue/stage_number.h"
#include "platform/core/format.h"

namespace redoubt {
namespace {

int readRig(const DataNode& node) {
    return node.oneOf<int>({{"body", rigId::body},
                            {"mounted_gun", rigId::mountedGun},
                            {"door_gun", rigId::doorGun},
                            {"tank", rigId::tank},
                            {"walker", rigId::walker}});
}

// A table that gives just the gun's name yields a clip of 1 and no reserve.
GunItem readGun(const DataNode& table) {
    const std::optional<int> id = gunIdOf(table["gun"].text());
    table["gun"].require(id.has_value(), "expected the name of a weapon");
    const GunItem gun{*id, table.get("clip", 1), table.get("reserve", 0)};
    table.require(gun.clipSize > 0 && gun.totalAmmos >= 0, "expected a clip of at least 1 and no negative reserve");
    return gun;
}

void readRide(const DataNode& file, StagePlan& stage) {
    // The door gun cannot do without a ride, the tank may have one, and the other rigs are refused
    // one below.
    file.require(stage.rig != rigId::doorGun || file.has("ride"), "expected a ride for the door gun");
    if (const auto ride = file.find("ride")) {
        ride->allowOnly({"path", "loop", "speed"});
        ride->require(stage.rig == rigId::doorGun || stage.rig == rigId::tank, "only the door gun and the tank ride");
        stage.ride = {readPoints((*ride)["path"], 2), ride->get("loop", false)};
        stage.rideSpeed = ride->get<float>("speed");
    }
}

void readPlayer(const DataNode& file, StagePlan& stage) {
    // Comes first because the ride, the cover and the fence all depend on the rig.
    stage.rig = readRig(file["rig"]);
    file["start"].allowOnly({"at", "turn"});
    stage.start = readSpot(file["start"]);
    readRide(file, stage);
    // Cover is demanded for the body alone and a fence for the walker alone. Three is the fewest
    // corners that can enclose an area, which the fence has to do.
    if (stage.rig == rigId::body) stage.cover = readPoints(file["cover"], 3);
    if (stage.rig == rigId::walker) stage.fence = readPoints(file["fence"], 3);
    for (const DataNode& gun : file.list("guns")) {
        gun.allowOnly({"gun", "clip", "reserve"});
        stage.guns.push_back(readGun(gun));
    }
    file.read("missiles", stage.missiles);
    file.read("airStrike", stage.airStrike);
}

// Reads a spot on the ground that does something when entered: it shows a message, raises the
// alert or offers another rig. A radius left out becomes 3.
ZonePlan readZone(const DataNode& table) {
    table.allowOnly({"at", "radius", "message", "alerts", "changeTo"});
    ZonePlan zone{readPoint(table["at"]), table.get("radius", 3.0f), table.get("message", ""),
                  table.get("alerts", false)};
    if (const auto change = table.find("changeTo")) {
        change->allowOnly({"rig", "at", "turn"});
        zone.rig = readRig((*change)["rig"]);
        zone.rigSpot = readSpot(*change);
        // Only these two have a model to stand unmanned at the spot until the player takes over.
        change->require(*zone.rig == rigId::mountedGun || *zone.rig == rigId::tank, "expected mounted_gun or tank");
        table.require(!zone.message.empty(), "expected a message for the player to confirm");
    }
    // With neither of the two, entering the zone would do nothing.
    table.require(zone.alerts || !zone.message.empty(), "expected a message or an alert");
    return zone;
}

void readThings(const DataNode& file, StagePlan& stage) {
    for (const DataNode& prop : file.list("props")) {
        prop.allowOnly({"kind", "at", "turn"});
        stage.props.push_back(readThing(prop, isProp, "a prop (a breakable, or a model in assets/models/scenery)"));
    }
    for (const DataNode& table : file.list("pickups")) {
        table.allowOnly({"kind", "at", "turn", "gun", "clip", "reserve", "unlocks"});
        // The reference stays valid for the rest of this round, as the next pickup is added only
        // in the next one.
        ThingPlan& pickup = stage.pickups.emplace_back(readThing(table, isPickup, "ammo, grenade or gun"));
        // The gun keys are read for this kind alone, so a gun pickup must name its weapon.
        if (pickup.kind == "gun") pickup.gun = readGun(table);
        table.read("unlocks", pickup.unlocks);
    }
    for (const DataNode& table : file.list("animals")) {
        table.allowOnly({"kind", "at", "turn", "to"});
        stage.animals.push_back(readThing(table, isAnimalSpecies, "a species"));
        // An animal must have a "to", and the point belongs to the entry added just above.
        stage.animals.back().destination = readPoint(table["to"]);
    }
    for (const DataNode& zone : file.list("zones")) stage.zones.push_back(readZone(zone));
}

std::vector<StagePlan> readAllStages() {
    std::vector<StagePlan> stages;
    // A file named for its stage, read in the order of the names, comes in the order of the campaign.
    for (const DataNode& file : DataNode::loadFolder("stages")) {
        readStageNumber(file);
        stages.push_back(readStagePlan(file));
    }
    return stages;
}

} // namespace

// Takes two or three numbers and fills in a height of 0 where it is left out: [4, 9] becomes (4,
// 0, 9), and [4, 2, 9] stays (4, 2, 9).
Vec3 readPoint(const DataNode& node) {
    const auto numbers = node.as<std::vector<float>>();
    node.require(numbers.size() == 2 || numbers.size() == 3, "expected [x, z] or [x, height, z]");
    return {numbers.front(), numbers.size() == 3 ? numbers[1] : 0, numbers.back()};
}

// The caller states the fewest points that make sense: 1 for a unit's path, 2 for a ride or camera
// path, 3 for a fence.
std::vector<Vec3> readPoints(const DataNode& node, std::size_t fewest) {
    std::vector<Vec3> points;
    for (const DataNode& item : node.items()) points.push_back(readPoint(item));
    node.require(points.size() >= fewest, format("expected at least {} points", fewest));
    return points;
}

Spot readSpot(const DataNode& table) {
    return {readPoint(table["at"]), table.get("turn", 0.0f)};
}

// Shared by props, pickups, animals and objectives. The caller passes the test for a known kind
// and the words that complete the error message, and fills in extra fields such as health
// afterwards.
ThingPlan readThing(const DataNode& table, bool (*isKnown)(std::string_view), std::string_view expected) {
    const DataNode kind = table["kind"];
    kind.require(isKnown(kind.text()), format("expected {}, not \"{}\"", expected, kind.text()));
    return {kind.text(), readSpot(table)};
}

StagePlan readStagePlan(const DataNode& file) {
    // A new key for stage files has to be added here as well as read below.
    file.allowOnly({"mission", "stage", "briefing", "reward",  "time",  "atmosphere", "rig",
                    "start",   "ride",  "cover",    "fence",   "guns",  "missiles",   "airStrike",
                    "intro",   "props", "pickups",  "animals", "zones", "tuning",     "locations"});
    StagePlan stage{file.get<int>("mission"), file.get<int>("stage"), file.get<std::string>("briefing")};
    file.require(stage.mission > 0 && stage.number > 0, "expected a mission and a stage counted from 1");

    const DataNode reward = file["reward"];
    reward.allowOnly({"cash", "coins", "xp"});
    stage.cash = reward.get<int>("cash");
    stage.coins = reward.get<int>("coins");
    stage.experience = reward.get<int>("xp");
    stage.time = file.get<float>("time");
    file["time"].require(stage.time > 0, "expected a number of seconds above 0");
    stage.atmosphere = file.get<std::string>("atmosphere");
    file["atmosphere"].require(isAtmosphere(stage.atmosphere), "expected a name from data/atmospheres.yaml");

    readPlayer(file, stage);
    if (const auto intro = file.find("intro")) {
        intro->allowOnly({"camera", "lookAt"});
        stage.intro = {{readPoints((*intro)["camera"], 2)}, readPoint((*intro)["lookAt"])};
    }
    readThings(file, stage);
    // Has to follow readPlayer and readThings: whether a sentry or an objective is allowed depends
    // on the rig and the zones already in the plan.
    stage.locations = readLocations(file, stage);
    return stage;
}

const std::vector<StagePlan>& stagePlans() {
    // Initialised on the first call, and by one thread only if several arrive together. If reading
    // throws, nothing is kept and the next call tries again. The returned reference stays good
    // until the program ends.
    static const std::vector<StagePlan> stages = readAllStages();
    return stages;
}

} // namespace redoubt
