#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/stage/stage_layout.h"
#include "platform/core/math.h"

// A stage as its file under data/stages gives it; docs/stages.md describes the file.
// Every height in a plan is measured from the ground.
namespace redoubt {

class DataNode;

struct Spot {
    Vec3 at;
    float turn = 0;
};

struct Route {
    std::vector<Vec3> points;
    bool loops = false;
};

/// One enemy of a wave.
struct UnitPlan {
    Spot spot;
    Route route;
    /// All but its place and path, which exist only in a scene.
    EnemyMeta meta;
};

struct WavePlan {
    int afterKills = 0;
    int count = 0;
    std::vector<UnitPlan> units;
};

/// A prop, a pick-up, an objective or an animal.
struct ThingPlan {
    std::string kind;
    Spot spot;
    /// Where an animal heads first.
    Vec3 destination;
    /// What a gun pick-up holds, and whether it is the player's for good.
    GunItem gun;
    bool unlocks = false;
    float health = 0;
};

struct GunPostPlan {
    Spot spot;
    float health = 0;
    float damage = 0;
    float delayTime = 0;
    float attackTime = 0;
};

struct LocationPlan {
    /// Shown when the location begins.
    std::string message;
    std::vector<WavePlan> soldiers;
    std::vector<WavePlan> helicopters;
    /// Ground vehicles share one pool of units among their waves.
    std::vector<WavePlan> vehicleWaves;
    std::vector<UnitPlan> vehicles;
    std::vector<GunPostPlan> gunPosts;
    std::vector<ThingPlan> objectives;
    /// The walk shown once the location is cleared; empty for no cut-scene.
    Route cutScene;
};

/// A zone that acts once, when the player enters it.
struct ZonePlan {
    Vec3 at;
    float radius = 0;
    std::string message;
    bool alerts = false;
    /// The rig that the player changes to, and where that stands.
    std::optional<int> rig;
    Spot rigSpot;
};

struct IntroPlan {
    Route camera;
    Vec3 lookAt;
};

struct StagePlan {
    int mission = 0;
    int number = 0;

    std::string briefing;
    int cash = 0;
    int coins = 0;
    int experience = 0;
    float time = 0;
    std::string atmosphere;

    int rig = 0;
    Spot start;
    /// What the door gun or the tank rides along.
    Route ride;
    float rideSpeed = 0;
    /// The third-person body's places, left to right.
    std::vector<Vec3> cover;
    /// The corners of the unseen wall that keeps the walker in.
    std::vector<Vec3> fence;
    std::vector<GunItem> guns;
    int missiles = 0;
    bool airStrike = true;

    std::optional<IntroPlan> intro;
    std::vector<ThingPlan> props;
    std::vector<ThingPlan> pickups;
    std::vector<ThingPlan> animals;
    std::vector<ZonePlan> zones;
    std::vector<LocationPlan> locations;
};

/// Reads and checks one stage; bad data throws with its file and line.
StagePlan readStagePlan(const DataNode& file);

/// Every stage that the game ships, by mission and then by number.
const std::vector<StagePlan>& stagePlans();

} // namespace redoubt
