/*
 * Turns a StagePlan into scene objects and fills the LevelOrganiser that runs the stage. Locations
 * are added first, because placing the rigs may write a ride into the first of them. Fence, props,
 * pickups, animals and zones follow, and the films come last. Most things are created hidden and
 * listed for later: in chunksToEnable for the set-up, or in a LocationCue for their location.
 * Positions in the plan pass through the StageSite to become places in the world.
 */
#include "content/stages/stage_builder.h"

#include "battle/player/rig_movement.h"
#include "battle/stage/air_strike.h"
#include "battle/stage/alert_zone.h"
#include "battle/stage/level_organiser.h"
#include "battle/stage/stage_dressing.h"
#include "content/enemies/enemies.h"
#include "content/enemies/placed_enemies.h"
#include "content/layers.h"
#include "content/places/atmosphere.h"
#include "content/rigs/rigs.h"
#include "content/stages/stage_site.h"
#include "content/stages/stage_things.h"
#include "interface/popups/message_banner.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace redoubt {
namespace {

/// Deep and high enough for any slope or roof along it.
constexpr float fenceHeight = 80;
/// Wide enough to hold a rig that has ridden on during the briefing.
constexpr float startAlertRadius = 600;

// Lives only while buildStage runs. It holds references to the scene, the organiser, the plan and
// the rigs, and what it makes stays behind in the scene and the organiser.
class StageBuilder {
public:
    StageBuilder(Scene& scene, LevelOrganiser& stage, const StagePlan& plan, const Rigs& rigs)
        : scene_(scene), stage_(stage), plan_(plan), rigs_(rigs), site_(scene, plan) {}

    void build() {
        stage_.controllerId = plan_.rig;
        stage_.isControllerMoveable = plan_.rig == rigId::walker || plan_.rig == rigId::body;
        stage_.levelTime = plan_.time;
        stage_.levelDescription = plan_.briefing;
        stage_.gun.gunItems = plan_.guns;
        // One entry per rig id, all equal, so a rig taken over in a zone has its own missiles.
        stage_.initialMissilesCount.assign(rigId::count, plan_.missiles);
        if (plan_.airStrike) stage_.airStrikeController = stage_.object().add<AirStrikeController>();
        scene_.create("Atmosphere").add<SceneLighting>(atmosphere(plan_.atmosphere));

        for (const LocationPlan& location : plan_.locations) addLocation(location);
        placeRigs();
        addFence();
        addThings();
        for (const ZonePlan& zone : plan_.zones) addZone(zone);
        buildStageFilms(stage_, plan_, site_);
    }

private:
    /// An object that the set-up switches on once the place is there to stand on.
    SceneObject& addChunk(const std::string& name, const Spot& spot) {
        return *stage_.chunksToEnable.emplace_back(site_.createHidden(name, spot));
    }

    std::vector<EnemyMeta> spawnRecords(const std::vector<UnitPlan>& units, bool curved) {
        std::vector<EnemyMeta> records;
        for (const UnitPlan& unit : units) {
            EnemyMeta& record = records.emplace_back(unit.meta);
            // Asked for now, while the stage is being built, and not when the wave comes.
            prefetchEnemy(record.modelId);
            record.enemyTransform = site_.mark(unit.spot);
            // Such a unit keeps its mark but gets no path.
            if (unit.route.points.empty()) continue;
            record.path = site_.path(unit.route);
            record.path->curved = curved;
        }
        return records;
    }

    // Fills lists that run in step, with one entry per wave. Waves of 4 and 2 at 0 and 3 kills
    // give an enemiesCount of 6, thresholds {0, 3} and counts {4, 2}.
    EnemyLevelMeta enemyGroup(const std::vector<WavePlan>& waves, bool curved) {
        EnemyLevelMeta group;
        for (const WavePlan& wave : waves) {
            group.enemiesCount += wave.count;
            group.waveGenerationAtCount.push_back(wave.afterKills);
            group.enemiesCountInWave.push_back(wave.count);
            group.perWaveMeta.push_back({spawnRecords(wave.units, curved)});
        }
        return group;
    }

    void addLocation(const LocationPlan& plan) {
        LocationWavesMeta& all = stage_.locationWavesMeta;
        // This reference holds until the next location is added, so all writes to it stay within
        // this call.
        SingleLocationWaveMeta& location = all.locationsMeta.emplace_back();
        location.soldierEnemiesMeta = enemyGroup(plan.soldiers, false);
        location.HeliParams = enemyGroup(plan.helicopters, true);
        // Vehicle waves carry counts but no units, so their entries in perWaveMeta are empty. The
        // shared units go into wavesMeta on the next line.
        location.tankParams = enemyGroup(plan.vehicleWaves, true);
        location.tankParams.wavesMeta = spawnRecords(plan.vehicles, true);
        location.objectiveTaskCount = static_cast<int>(plan.gunPosts.size() + plan.objectives.size());
        // Must come after the groups and the task count are filled in, as the total is taken from
        // the location itself.
        all.totalLevelEnemies += location.GetTotalEnemiesCountInThisLocation();

        location.playerLevelMeta.startPositions = {site_.mark(plan_.start, rigHeights[plan_.rig])};
        if (!plan.cutScene.points.empty()) {
            location.locationClearedAction = 1;
            location.playerLevelMeta.path = {site_.path(plan.cutScene)};
        }
        // Raised before it is passed, so locations are numbered from 1.
        addCue(plan, ++all.totalLocations);
    }

    /// A gun post or an objective that was there before its location would count toward an earlier one.
    void addCue(const LocationPlan& plan, int number) {
        auto& cue = stage_.object().add<LocationCue>();
        cue.location = number;
        cue.message = plan.message;
        // Things of the first location appear with the rest of the place, while those of later
        // locations wait for their cue.
        auto& switchedOn = number == 1 ? stage_.chunksToEnable : cue.objects;
        for (const GunPostPlan& post : plan.gunPosts)
            buildGunPost(*switchedOn.emplace_back(site_.createHidden("Gun post", post.spot)),
                         {post.health, post.damage, post.delayTime, post.attackTime});
        for (const ThingPlan& objective : plan.objectives)
            buildObjective(*switchedOn.emplace_back(site_.createHidden("Objective", objective.spot)), objective);

        // Launchers never alert anyone. The zone waits for the start, since soldiers run past their stops till then.
        if (number > 1 || plan_.rig == rigId::walker) return;
        SceneObject& zone = *cue.objects.emplace_back(site_.createHidden("Alert zone", plan_.start));
        makeZone(zone, startAlertRadius);
        zone.add<AlertScript>();
    }

    // Lifts the rig's origin above the spot by its own height: the body at a spot of height 0
    // stands at 1.7, the tank at 0.
    void standRig(int id, const Spot& spot) {
        rigs_.objects[id]->place(site_.inWorld(spot.at) + worldUp * rigHeights[id], fromAngles({0, spot.turn, 0}));
    }

    void placeRigs() {
        // The walker is on from the first frame, and needs a floor until the place has loaded.
        standRig(rigId::walker, plan_.start);
        SceneObject& floor = scene_.create("First floor", site_.inWorld(plan_.start.at));
        floor.setLayer(layers::barrier);
        // The box is 1 high and its centre lies 0.5 down, so its top is level with the start.
        floor.add<BoxCollider>(Vec3(4, 1, 4), Vec3(0, -0.5f, 0));
        stage_.chunksToDisable.emplace_back(floor);

        // For a stage played by the walker this repeats the placement above and changes nothing.
        standRig(plan_.rig, plan_.start);
        SceneObject& rig = *rigs_.objects[plan_.rig];
        // The plan has cover only for the body, which is the rig that carries this controller.
        for (const Vec3& place : plan_.cover)
            rig.get<PlayerMovementController>()->playerPositions.emplace_back(
                site_.mark({place}, rigHeights[plan_.rig]));
        if (plan_.ride.points.empty()) return;
        WaypointPath& ride = site_.path(plan_.ride, rigHeights[plan_.rig]);
        ride.curved = true;
        // Needs the first location to exist, so placeRigs has to run after the locations are
        // added.
        stage_.locationWavesMeta.locationsMeta.front().playerLevelMeta.path = {ride};
        rig.get<PathMover>()->speed = plan_.rideSpeed;
    }

    void addFence() {
        // The remainder joins the last corner to the first: with four corners, wall 3 runs from
        // corner 3 to corner 0. A plan without a fence gets no walls.
        for (std::size_t i = 0; i < plan_.fence.size(); ++i) {
            const Vec3 from = site_.inWorld(plan_.fence[i]),
                       to = site_.inWorld(plan_.fence[(i + 1) % plan_.fence.size()]);
            // Dropping the height keeps the walls upright on sloping ground. Neighbouring corners
            // must differ in x or z, or the wall has no direction.
            const Vec3 along = (to - from) * Vec3(1, 0, 1);
            SceneObject& wall = scene_.create("Fence", (from + to) * 0.5f);
            wall.setForward(along);
            wall.setLayer(layers::barrier);
            // The extra 1 carries each wall half a unit past both corners, so that no gap opens
            // where two meet. Corners 50 apart get a wall 51 long.
            wall.add<BoxCollider>(Vec3(1, fenceHeight, glm::length(along) + 1));
        }
    }

    void addThings() {
        for (const ThingPlan& prop : plan_.props) buildProp(addChunk(prop.kind, prop.spot), prop);
        for (const ThingPlan& pickup : plan_.pickups) buildPickup(addChunk(pickup.kind, pickup.spot), pickup);
        for (const ThingPlan& animal : plan_.animals)
            buildAnimal(addChunk(animal.kind, animal.spot), animal.kind, site_.inWorld(animal.destination));
    }

    static void makeZone(SceneObject& zone, float radius) {
        zone.setLayer(layers::zone);
        zone.add<SphereCollider>(radius).isTrigger = true;
    }

    void addZone(const ZonePlan& plan) {
        SceneObject& zone = addChunk("Zone", {plan.at});
        makeZone(zone, plan.radius);
        // A zone that offers a rig raises the alert too, even when its plan does not ask for it.
        if (plan.alerts || plan.rig) zone.add<AlertScript>();
        if (plan.message.empty()) return;
        auto& point = zone.add<PopUpPoints>();
        point.msg = plan.message;
        if (!plan.rig) return;
        point.isEventBased = true;
        point.id_ = *plan.rig;
        // Runs after placeRigs, so the zone's spot is the one that holds for this rig.
        standRig(*plan.rig, plan.rigSpot);
        addUnmannedRig(*plan.rig, plan.rigSpot);
    }

    // Sets up a visible model where the real rig waits switched off. The two share spot and
    // height, so the change does not shift the view of the gun or tank.
    void addUnmannedRig(int id, const Spot& spot) {
        SceneObject& unmanned = addChunk("Unmanned rig", {spot.at + worldUp * rigHeights[id], spot.turn});
        const auto& model = unmanned.add<Model>(id == rigId::tank ? "vehicles/tank_friendly" : "rigs/mounted_gun");
        // Nobody mans it yet, so hands are hidden if the model has them.
        if (const auto hands = model.findPart("hands")) hands->setActive(false);
        unmanned.add<UnmannedRig>().rig = rigs_.objects[id];
    }

    Scene& scene_;
    LevelOrganiser& stage_;
    const StagePlan& plan_;
    const Rigs& rigs_;
    StageSite site_;
};

} // namespace

void buildStage(Scene& scene, LevelOrganiser& stage, const StagePlan& plan, const Rigs& rigs) {
    StageBuilder(scene, stage, plan, rigs).build();
}

} // namespace redoubt
