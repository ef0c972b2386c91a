/*
 * Builds a stage's two optional films: a camera flight for the intro, and a ranger's walk for the
 * cut-scene. The objects of each film are roots that start switched off, and the organiser, or a
 * controller added to its object, is given references to them. Both films use the same camera
 * settings, and each camera aims at a subject through TargetLookAt.
 */
#include <algorithm>

#include "battle/scenery/dressing.h"
#include "battle/stage/cut_scene.h"
#include "battle/stage/level_organiser.h"
#include "battle/stage/stage_dressing.h"
#include "content/enemies/ranger.h"
#include "content/layers.h"
#include "content/stages/stage_builder.h"
#include "content/stages/stage_site.h"
#include "platform/navigation/path_mover.h"
#include "platform/render/camera.h"

namespace redoubt {
namespace {

/// Over the rigs' cameras and the weapon's.
constexpr int filmDepth = 10;

void addFilmCamera(SceneObject& object, SceneObject& subject) {
    auto& camera = object.add<Camera>();
    camera.depth = filmDepth;
    camera.fieldOfView = 48;
    camera.layers = ~maskOf(layers::viewWeapon, layers::showroom);
    object.add<TargetLookAt>().lookAtObj = subject;
}

void buildIntro(LevelOrganiser& stage, const IntroPlan& plan, const StageSite& site) {
    // The camera starts on the route's first point, so an intro's route must hold at least one.
    SceneObject& intro = site.createHidden("Intro", {plan.camera.points.front()});
    addFilmCamera(intro, site.mark({plan.lookAt}));
    intro.add<IntroCompleteScript>();

    auto& flight = intro.add<PathMover>();
    flight.path = site.path(plan.camera);
    flight.path->curved = true;
    flight.facing = PathMover::Facing::unchanged;
    // The sum takes the straight legs between plan points: legs of 30 and 50 make 80 units to
    // cover in introSeconds. It sets the pace only; the flight itself follows the curved path.
    float length = 0;
    for (std::size_t i = 1; i < plan.camera.points.size(); ++i)
        length += glm::distance(plan.camera.points[i - 1], plan.camera.points[i]);
    flight.speed = length / IntroCompleteScript::introSeconds;
    intro.add<IntroDirector>();

    stage.isIntroNeeded = true;
    stage.IntroScene = intro;
}

void buildCutScene(LevelOrganiser& stage, const StageSite& site) {
    SceneObject& character = site.createHidden("Cut-scene ranger", {});
    buildRanger(character);
    auto& walk = character.add<PathMover>();
    walk.speed = 3.2f;
    walk.groundLayers = maskOf(layers::scenery);
    character.add<IntroCharacterMovement>();

    // The mount is put where the walk begins; the camera stays close, so that no wall comes in its way.
    SceneObject& mount = site.createHidden("Cut-scene camera", {});
    // The camera hangs on the mount and its target on the ranger, so moving either root keeps
    // these offsets.
    addFilmCamera(mount.addChild("Camera", {1.4f, 2.4f, -2}), character.addChild("Eyes", {0, 1.5f, 0.5f}));

    auto& cutScene = stage.object().add<LevelCameraAnimationController>();
    cutScene.listOfObjects = {character};
    cutScene.cam = mount;
}

} // namespace

void buildStageFilms(LevelOrganiser& stage, const StagePlan& plan, const StageSite& site) {
    if (plan.intro) buildIntro(stage, *plan.intro, site);
    // One location with a walk is enough, and the same ranger and camera serve however many have
    // one.
    if (std::ranges::any_of(plan.locations, [](const auto& location) { return !location.cutScene.points.empty(); }))
        buildCutScene(stage, site);
}

} // namespace redoubt
