/*
 * Turns the "locations" part of a stage file into plans for waves, vehicles, gun posts and
 * objectives, and rejects entries that could not be played. A LocationReader holds the default
 * enemy values, the stage's own tuning and the stage plan read so far. Each unit is built by
 * laying the three levels of tuning over each other, then choosing its conduct, and from that its
 * model id and stops. Wave thresholds are checked against the waves already read, so waves must be
 * read in order.
 */
#include <algorithm>
#include <numeric>

#include "content/rigs/rigs.h"
#include "content/stages/stage_reading.h"
#include "content/stages/stage_things.h"
#include "platform/core/format.h"

namespace redoubt {
namespace {

/// The last number of a model id.
enum Conduct { cover = 1, stand, runToCover, advance, runAndStand, patrol, flankLeft, flankRight, sentry };

Conduct readConduct(const DataNode& node) {
    return node.oneOf<Conduct>({{"cover", cover},
                                {"stand", stand},
                                {"run_to_cover", runToCover},
                                {"advance", advance},
                                {"run_and_stand", runAndStand},
                                {"patrol", patrol},
                                {"flank_left", flankLeft},
                                {"flank_right", flankRight},
                                {"sentry", sentry}});
}

// Called once for each layer of tuning on the same meta. A later layer replaces just the values it
// names: with a health of 100 by default, 80 for the stage and none on the unit, the unit ends
// with 80.
void readTuning(const DataNode& table, EnemyMeta& meta) {
    table.read("health", meta.health);
    table.read("damage", meta.damage);
    table.read("speed", meta.speed);
    table.read("burst", meta.bulletBurst);
    table.read("fireRate", meta.fireRate);
    table.read("attackTime", meta.attackTime);
    table.read("delayTime", meta.delayTime);
    // Looks at the merged values, not only at the keys of this table, so it must follow the reads.
    table.require(meta.health > 0 && meta.fireRate > 0, "expected a health and a fireRate above 0");
}

/// Reads a stage's locations, laying its own tuning over that of data/enemies.yaml.
class LocationReader {
public:
    LocationReader(const DataNode& file, const StagePlan& stage) : stageTuning_(file.find("tuning")), stage_(stage) {
        if (!stageTuning_) return;
        for (const DataNode& kind : stageTuning_->entries()) {
            // Stage tuning is not split into soldiers, vehicles and helicopters, so a kind may
            // come from any group of the defaults.
            kind.require(std::ranges::any_of(defaults_.entries(), [&](auto& group) { return group.has(kind.key()); }),
                         "expected a kind of enemy from data/enemies.yaml");
            kind.allowOnly({"health", "damage", "speed", "burst", "fireRate", "attackTime", "delayTime"});
        }
    }

    LocationPlan read(const DataNode& table, bool isFirst) const {
        table.allowOnly({"message", "soldiers", "vehicles", "helicopters", "gunPosts", "objectives", "cutScene"});
        LocationPlan location{table.get("message", "")};
        // Launchers start inside an alert zone, so only the walker's first wave can be caught unawares.
        location.soldiers = readWaves(table, "soldiers", isFirst && stage_.rig == rigId::walker);
        location.helicopters = readWaves(table, "helicopters", false);
        if (const auto vehicles = table.find("vehicles")) readVehicles(*vehicles, location);
        for (const DataNode& post : table.list("gunPosts")) location.gunPosts.push_back(readGunPost(post));
        for (const DataNode& objective : table.list("objectives"))
            location.objectives.push_back(readObjective(objective));
        if (const auto walk = table.find("cutScene")) location.cutScene.points = readPoints(*walk, 2);

        // A message or a cut scene alone does not make a location, as neither can be destroyed.
        // Vehicles need no test of their own, because readVehicles leaves at least one wave
        // behind.
        table.require(!location.soldiers.empty() || !location.helicopters.empty() || !location.vehicleWaves.empty() ||
                          !location.gunPosts.empty() || !location.objectives.empty(),
                      "expected something to destroy in this location");
        return location;
    }

private:
    // The group names the table of defaults and also separates soldiers, who may choose a conduct,
    // from machines. Being unaware matters only for permitting a sentry.
    UnitPlan readUnit(const DataNode& table, std::string_view group, bool isUnaware) const {
        table.allowOnly({"kind", "does", "at", "turn", "path", "loop", "stops", "health", "damage", "speed", "burst",
                         "fireRate", "attackTime", "delayTime"});
        const std::string kind = table.get<std::string>("kind");
        const auto usual = defaults_[group].find(kind);
        table["kind"].require(usual.has_value(), format("expected one of the {} in data/enemies.yaml", group));

        UnitPlan unit{readSpot(table)};
        readTuning(*usual, unit.meta);
        // The layers go from general to particular: the kind's defaults, the stage's tuning for
        // that kind, then the unit's own keys. Another order would let a general value override a
        // particular one.
        if (stageTuning_ && stageTuning_->has(kind)) readTuning((*stageTuning_)[kind], unit.meta);
        readTuning(table, unit.meta);
        if (const auto path = table.find("path")) unit.route = {readPoints(*path, 1), table.get("loop", false)};

        // A vehicle that comes with a later wave moves only as runAndStand.
        const bool hasPath = !unit.route.points.empty();
        // Machines cannot give a "does", so this choice is final for them.
        Conduct conduct = hasPath ? runAndStand : cover;
        if (const auto does = table.find("does")) {
            does->require(group == "soldiers", "only soldiers have a choice of conduct");
            conduct = readConduct(*does);
            // Relies on the order of the enum: cover and stand take no path, and all conducts
            // after stand need one. A new conduct has to be added on the proper side of stand.
            does->require(hasPath == (conduct > stand), hasPath ? "this conduct takes no path" : "expected a path");
            does->require(conduct != sentry || isUnaware, "a sentry who comes after the alert never fires");
        }
        // The conduct's number becomes the suffix: a unit with a path and no "does" gets "_5", and
        // one without a path gets "_1".
        unit.meta.modelId = format("{}_{}", usual->get<std::string>("model"), static_cast<int>(conduct));
        unit.meta.stopPoint = readStops(table, unit.route, group == "soldiers", conduct);
        return unit;
    }

    // Picks the path points where a unit stops, counted from 1. For a path of four points and no
    // "stops" key, a looping vehicle gets none, a one-way runner gets {4}, and an advancing or
    // looping soldier gets {1, 2, 3, 4}.
    static std::vector<int> readStops(const DataNode& table, const Route& route, bool isSoldier, Conduct conduct) {
        const int last = static_cast<int>(route.points.size());
        if (const auto given = table.find("stops")) {
            auto stops = given->as<std::vector<int>>();
            // Without a path last is 0, so a list with any stop in it is refused.
            given->require(std::ranges::all_of(stops, [last](int stop) { return stop >= 1 && stop <= last; }),
                           "expected numbers of the path's points, counted from 1");
            return stops;
        }
        if (route.loops && !isSoldier) return {};
        if (!route.loops && conduct != advance) return {last};
        std::vector<int> everyPoint(last);
        std::iota(everyPoint.begin(), everyPoint.end(), 1);
        return everyPoint;
    }

    // Reads how many kills bring on the next wave; the caller fills in the count. After a wave of
    // 4 at 0 kills and a wave of 2 at 3 kills, the third may name 3 to 6. A higher number could
    // never be reached, since too few enemies would have come. The first wave can only have 0.
    static WavePlan readThreshold(const DataNode& table, const std::vector<WavePlan>& earlier) {
        const WavePlan wave{table.get("after", 0)};
        int spawned = 0;
        for (const WavePlan& before : earlier) spawned += before.count;
        const int previous = earlier.empty() ? 0 : earlier.back().afterKills;
        table.require(
            wave.afterKills >= previous && wave.afterKills <= spawned,
            format("expected 'after' to be from {} to {}, the enemies that have come by then", previous, spawned));
        return wave;
    }

    std::vector<WavePlan> readWaves(const DataNode& location, std::string_view group, bool startsUnaware) const {
        std::vector<WavePlan> waves;
        for (const DataNode& table : location.list(group)) {
            table.allowOnly({"after", "count", "units"});
            // Must be read before this wave joins the list, or its own enemies would count as
            // already there.
            WavePlan wave = readThreshold(table, waves);
            // The list is still empty while the first wave's units are read, so later waves are
            // never unaware.
            for (const DataNode& unit : table["units"].items())
                wave.units.push_back(readUnit(unit, group, startsUnaware && waves.empty()));
            // Without a "count" the whole list of units comes. A smaller count is allowed, a
            // larger one is not.
            wave.count = table.get("count", static_cast<int>(wave.units.size()));
            table.require(wave.count > 0 && wave.count <= std::ssize(wave.units),
                          "expected a unit for each of the count");
            waves.push_back(std::move(wave));
        }
        return waves;
    }

    // Unlike soldiers, vehicles have one list of units that all waves share, and a wave holds only
    // a count. Each count is compared with the whole list, so three units allow a wave of 2
    // followed by a wave of 3.
    void readVehicles(const DataNode& group, LocationPlan& location) const {
        group.allowOnly({"units", "waves"});
        for (const DataNode& unit : group["units"].items())
            location.vehicles.push_back(readUnit(unit, "vehicles", false));
        const int units = static_cast<int>(location.vehicles.size());
        group.require(units > 0, "expected at least one unit");
        for (const DataNode& table : group.list("waves")) {
            table.allowOnly({"after", "count"});
            WavePlan wave = readThreshold(table, location.vehicleWaves);
            wave.count = table.get<int>("count");
            table.require(wave.count > 0 && wave.count <= units, "expected a unit for each of the count");
            location.vehicleWaves.push_back(wave);
        }
        // Units without waves all come at once, at 0 kills.
        if (location.vehicleWaves.empty()) location.vehicleWaves.push_back({0, units});
    }

    GunPostPlan readGunPost(const DataNode& table) const {
        table.allowOnly({"at", "turn", "health", "damage", "delayTime", "attackTime"});
        // The default is fetched even when the post has its own value, so data/enemies.yaml needs
        // all four keys under gunPost. The stage's tuning plays no part here.
        const auto tuned = [&](std::string_view key) { return table.get(key, defaults_["gunPost"].get<float>(key)); };
        return {readSpot(table), tuned("health"), tuned("damage"), tuned("delayTime"), tuned("attackTime")};
    }

    ThingPlan readObjective(const DataNode& table) const {
        table.allowOnly({"kind", "at", "turn", "health"});
        // A zone that changes the rig also counts, since it leads the walker to a mounted gun or a
        // tank.
        const bool hasLauncher = stage_.rig != rigId::walker ||
                                 std::ranges::any_of(stage_.zones, [](auto& zone) { return zone.rig.has_value(); });
        table.require(hasLauncher, "the walker cannot hurt an objective: use a gun post");
        ThingPlan objective = readThing(table, isObjective, "radio_mast, fuel_tank or ammo_dump");
        objective.health = table.get("health", defaults_["objective"].get<float>("health"));
        return objective;
    }

    // Loaded before the constructor's body runs, which already checks the stage's kinds against
    // it.
    DataNode defaults_ = DataNode::load("enemies");
    std::optional<DataNode> stageTuning_;
    // Held by reference, so the plan must outlive the reader.
    const StagePlan& stage_;
};

} // namespace

std::vector<LocationPlan> readLocations(const DataNode& file, const StagePlan& stage) {
    const LocationReader reader(file, stage);
    std::vector<LocationPlan> locations;
    // The argument is evaluated before the new plan is added, so isFirst is true for the first
    // table alone.
    for (const DataNode& table : file["locations"].items()) locations.push_back(reader.read(table, locations.empty()));
    file["locations"].require(!locations.empty(), "expected at least one location");
    return locations;
}

} // namespace redoubt
