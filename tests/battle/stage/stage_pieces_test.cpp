/*
 * Exercises the separate pieces a stage is built from: zones, message points, spawners, cameras,
 * light maps, older saved records, failure lines and scores. Tests that need a whole stage
 * describe it in YAML and open it through the battle fixture; the others spawn a single component
 * and call it directly. Random choices are pinned by lists of one entry, or checked against a
 * range.
 */
#include "battle/control/older_settings.h"
#include "battle/control/score_manager.h"
#include "battle/player/rig_registry.h"
#include "battle/stage/animal_meta_inspector.h"
#include "battle/stage/camera_changes.h"
#include "battle/stage/cut_scene.h"
#include "battle/stage/kill_kind.h"
#include "battle/stage/level_organiser.h"
#include "battle/stage/light_maps.h"
#include "battle/stage/spawner.h"
#include "content/rigs/rigs.h"
#include "foundation/catalogue/mission.h"
#include "foundation/game_controller.h"
#include "platform/animation/animator.h"
#include "platform/assets/model_asset.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "support/battle_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

using testing::SizeIs;
using StagePieces = BattleTest;

TEST_F(StagePieces, AZoneAlertsAndAMessagePointHandsOverTheMountedGun) {
    openStage(R"(
zones:
  - {at: [-40, -50], alerts: true}
  - {at: [-40, -40], message: Take the gun, changeTo: {rig: mounted_gun, at: [-40, -36]}}
locations: [{soldiers: [{units: [{kind: rifleman, at: [20, -5]}]}]}])");
    beginBattle();
    EXPECT_FALSE(battle().canAlert);
    // The rig is put straight into the alert zone; the few steps let the zone notice it.
    activeRig()->setPosition({-40, 0.1f, -50});
    step(3);
    EXPECT_TRUE(battle().canAlert);
    // The gun waits at its post under this name until the player takes it over, after which the
    // object must be gone.
    EXPECT_TRUE(findByName("Unmanned rig"));

    activeRig()->setPosition({-40, 0.1f, -40});
    // The message gets time to come up before Enter answers it; the answer is what changes the rig
    // and moves the player to z = -36.
    runFor(1.5f);
    pressKey(Key::Enter);
    EXPECT_EQ(findFirst<AllGameControllers>()->getCurrentControllerId(), rigId::mountedGun);
    EXPECT_NEAR(activeRig()->position().z, -36, 0.01f);
    EXPECT_FALSE(findByName("Unmanned rig"));
}

TEST_F(StagePieces, AnOrganiserPlacesEveryRigThatItHasAPositionFor) {
    openStage("locations: [{soldiers: [{units: [{kind: rifleman, at: [20, -5]}]}]}]");
    LevelOrganiser& stage = *battle().currentLevelMeta;
    SceneObject& point = stage.object().addChild("Point", {1, 2, 3});
    // With a single point in both lists the random pick has one possible outcome. The call must
    // place the object it is given and also the third-person rig.
    stage.playerSpawningPoints = stage.controllerPositions = {point};
    SceneObject& target = createObject("Target");
    stage.setRandomPlayerPosition(target);
    EXPECT_EQ(target.position(), point.position());
    EXPECT_EQ(findFirst<AllGameControllers>()->mainThirdPerson->root().position(), point.position());
}

TEST_F(StagePieces, ASpawnerDropsAtItsIntervalWhileEnemiesAreFew) {
    spawn<Spawner>([](Spawner& spawner) {
        // The dropped object has a tag and nothing else, so no body makes it fall and it can still
        // be found at the height where it was made.
        spawner.ObjectSpawn = {"Dropped", [](SceneObject& object) { object.setTag("Enemy"); }};
        spawner.TimeSpawn = 1;
        spawner.ObjectCount = 2;
    });
    runFor(1.5f);
    ASSERT_THAT(findAllByTag("Enemy"), SizeIs(1));
    EXPECT_EQ(findByTag("Enemy")->position().y, 20);
    // By now 6.5 seconds have passed, enough for six drops at one a second, so the count of 2
    // shows the limit at work and not the interval.
    runFor(5);
    EXPECT_THAT(findAllByTag("Enemy"), SizeIs(2));
}

TEST_F(StagePieces, ACameraSwitchCutsAndThenFadesIn) {
    Camera &first = spawn<Camera>(), &second = spawn<Camera>();
    auto& cut = spawn<CameraSwitch>();
    cut.cam1 = first;
    cut.cam2 = second;
    Fade& fade = cut.object().add<Fade>();
    step();
    EXPECT_FALSE(second.isEnabled());

    // The switch is asked for by message name, so renaming the handler would break this without a
    // compile error.
    cut.object().send("switch2Cam2");
    EXPECT_TRUE(second.isEnabled() && !first.isEnabled());
    runFor(3 + 10);
    EXPECT_NEAR(fade.alpha, 0.3f, 0.01f);

    // The second camera is switched off as an object, not just as a component, so that Space has
    // something to bring back.
    second.object().setActive(false);
    auto& crossFade = spawn<CrossFade>();
    crossFade.camera2 = second;
    pressKey(Key::Space);
    EXPECT_TRUE(second.isActive());
}

TEST_F(StagePieces, AnEndSequenceLetsThePlayersBodyDie) {
    // A one-clip figure and a single looping state are enough here, as the test reads the Die flag
    // and not the pose.
    const ModelAsset figure{.name = "figure", .clips = {{"still", 1, {}}}};
    StateMachine machine;
    machine.loop("still");
    auto& ending = spawn<EndSequenceAnimationController>([&](EndSequenceAnimationController& made) {
        made.playerAnimator = made.object().add<Animator>(std::move(machine), AnimationSet(figure));
    });
    step();
    EXPECT_FALSE(ending.playerAnimator->getBool("Die"));
    ending.PlayDieAnimation();
    EXPECT_TRUE(ending.playerAnimator->getBool("Die"));
}

TEST_F(StagePieces, TheLightMapLoaderOpensItsSceneAndToleratesMissingMaps) {
    // An empty scene is registered under the name that the loader opens, so no real place has to
    // be built.
    scenes().add("KorvaneGamePlay", [](Scene&) {});
    auto& loader = spawn<QzLightMapLoader>();
    // CrossFade serves merely as a host for the routine: the loader itself is inactive by the end.
    spawn<CrossFade>().start(loader.LoadLightMap(4));
    runFor(0.2f);
    EXPECT_TRUE(scenes().isOpen("KorvaneGamePlay"));
    EXPECT_FALSE(loader.isActive());
    EXPECT_THAT(lightMaps(), SizeIs(8));
}

TEST_F(StagePieces, OlderRecordsStillLoad) {
    // The record is written before the component is spawned. "yes" under Audio means that sound is
    // muted; music has no record here and must come out as not muted.
    prefs().setString("Audio", "yes");
    spawn<GameManager1>();
    EXPECT_TRUE(GameManager1::isSoundMute() && !GameManager1::isMusicMute());

    auto &source = spawn<AnimalMetaInspector>(), &copy = spawn<AnimalMetaInspector>();
    source.model.health = 7;
    copy.CopyIt(source);
    EXPECT_EQ(copy.model.health, 7);
    EXPECT_EQ(copy.animalTransform, source.animalTransform);
}

TEST_F(StagePieces, AnOrganiserTakesTheCataloguesFailureLinesOnlyWhenToldTo) {
    auto& organiser = spawn<LevelOrganiser>();
    // Before its first step the organiser has no failure lines and answers with a fixed text;
    // after it, the built-in line is there.
    EXPECT_EQ(organiser.getRandomfailedString(), "Value Is Null");
    step();
    Stage stage(nullptr);
    stage.levelFailedStrings = {"Overrun"};
    stage.levelOrganiserMeta.emplace(nullptr);
    // The order matters: false comes first, while the built-in line is still in place, and true
    // then replaces it with the catalogue's.
    for (const bool told : {false, true}) {
        stage.levelOrganiserMeta->shouldReadMeta = told;
        organiser.setMetaFromJson(&stage);
        EXPECT_EQ(organiser.getRandomfailedString(), told ? "Overrun" : "You Lost. Try to use MediPacks");
    }
}

TEST_F(StagePieces, PointsGoByTheStagesBandAndAddUpByKind) {
    auto& score = spawn<ScoreManager>();
    hub().SelectedMission = 3;
    // Mission and level are chosen before the points are set, since the score manager is given
    // neither of them as an argument.
    hub().SelectedLevel = 7;
    score.SetScoresAccordingToLevel();
    for (const int kind : {killKind::soldier, killKind::groundVehicle, killKind::helicopter, killKind::objective})
        score.SetScores(kind);
    score.calculateScores();
    // One kill of each of the four kinds comes to 248 points at this level. The coins are checked
    // as a range, not as one value.
    EXPECT_EQ(score.getTotalScore(), 68 + 80 + 100);
    EXPECT_THAT(score.getTotalCoinsEarned(), testing::AllOf(testing::Ge(74), testing::Le(109)));
}

} // namespace
} // namespace redoubt
