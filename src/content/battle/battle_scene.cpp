#include "content/battle/battle_scene.h"

#include "battle/control/game_scene_controller.h"
#include "battle/stage/designer_missions.h"
#include "battle/stage/level_organiser.h"
#include "content/hud/hud.h"
#include "content/places/places.h"
#include "content/projectiles/projectiles.h"
#include "content/rigs/air_strike_effect.h"
#include "content/rigs/rigs.h"
#include "content/services.h"
#include "content/stages/stage_builder.h"
#include "content/stages/stage_plan.h"
#include "content/weapons/arsenal.h"
#include "foundation/game_controller.h"
#include "interface/hud/ui_controller.h"
#include "platform/audio/audio_source.h"
#include "weapons/inventory/ammo_bridge.h"

namespace redoubt {
namespace {

/// The entry for a number counted from 1, which the list grows to hold.
template <class List>
auto& numbered(List& list, int number) {
    if (std::ssize(list) < number) list.resize(number);
    return list[number - 1];
}

/// Only the selected stage is built: the others would never be switched on.
void addSelectedStage(Scene& scene, const std::vector<StagePlan>& stages, const Rigs& rigs, Hud& hud) {
    SceneObject& root = scene.create("Missions");
    auto& missions = root.add<MissionManager>().missionOrganisersArray;
    for (const StagePlan& plan : stages) {
        if (plan.mission != hub().SelectedMission || plan.number != hub().SelectedLevel) continue;
        auto& mission = root.addChild("Mission").add<MissionOrganiser>();
        numbered(missions, plan.mission) = mission;
        auto& stage = mission.object().addChild("Stage").add<LevelOrganiser>();
        stage.object().setActive(false);
        numbered(mission.levelsArray, plan.number) = stage;

        buildStage(scene, stage, plan, rigs);
        hud.controller->introPanel->setActive(stage.isIntroNeeded);
    }
}

void addController(Scene& scene) {
    SceneObject& object = scene.create("Battle");
    const bool inDesert = GameSceneController::environmentOf(hub().SelectedMission, hub().SelectedLevel) == desertTown;
    object.add<AudioSource>(SoundClip(inDesert ? "ambience/desert" : "ambience/highland")).loop = true;

    auto& battle = object.add<GameSceneController>();
    battle.CompleteSound = SoundClip("music/victory");
    battle.playerHitSound = SoundClip("player/hit");
    battle.DummyManager = scene.create("Stand-in services");
}

void buildBattle(Scene& scene, const std::vector<StagePlan>& stages) {
    // Read in the background, in the order wanted: the place first, since reading it takes the longest and the
    // controller opens it a moment after the battle, and then the weapons, each of which is read here and now if the
    // display wants it sooner.
    prefetchPlace(GameSceneController::environmentOf(hub().SelectedMission, hub().SelectedLevel));
    prefetchArsenal();
    // The services are running already, except in tests; but the bridge to the host lasts only as long as a scene.
    addServices(scene);
    scene.create("Pool").add<ObjectPool>().Entries = projectiles::poolEntries();

    Hud hud = buildHud(scene);
    const Rigs rigs = buildRigs(scene, hud);
    SceneObject& airStrike = buildAirStrike(scene);
    for (const auto& rig : rigs.objects) rig->getOrAdd<WeaponAmmoManagerCS>().poison = airStrike;

    addSelectedStage(scene, stages, rigs, hud);
    // After the stage, which has most often read the place's solids already, for the heights of its ground.
    preparePlace(GameSceneController::environmentOf(hub().SelectedMission, hub().SelectedLevel));
    addController(scene);
}

} // namespace

void installBattle(const std::vector<StagePlan>& stages) {
    scenes().add("GamePlayFPSMain", [&stages](Scene& scene) { buildBattle(scene, stages); });
}

void buildDesignerMissions(SceneObject& object) {
    auto& missions = object.add<QzGameDataLoaderInspector>().mission;
    for (const StagePlan& plan : stagePlans())
        numbered(numbered(missions, plan.mission).levels, plan.number) = {plan.briefing,
                                                                          {plan.cash, plan.coins, plan.experience}};
}

} // namespace redoubt
