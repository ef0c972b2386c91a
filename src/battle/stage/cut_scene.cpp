/*
 * Ends the intro on a timer and plays the walk between locations. LevelCameraAnimationController
 * switches the character on, hands it the cleared location's first path, then places and shows the
 * camera. Five seconds after setting out, the character reports the end to the battle's scene
 * controller, and animationComplete switches camera and character off again.
 */
#include "battle/stage/cut_scene.h"

#include "battle/control/game_scene_controller.h"
#include "battle/stage/level_organiser.h"
#include "foundation/game_controller.h"
#include "interface/hud/ui_controller.h"
#include "platform/animation/animator.h"
#include "platform/navigation/path_mover.h"
#include "platform/scene/find.h"

namespace redoubt {

void IntroCompleteScript::onFirstFrame() {
    callAfter(introSeconds, "startScene", &IntroCompleteScript::startScene);
}

void IntroCompleteScript::startScene() {
    // Sent as a SkipIntro click, so the time-out and a player's skip go through the UI controller
    // by one route.
    findFirst<UIController>()->ButtonClicks("SkipIntro");
}

void IntroCharacterMovement::onAlive() {
    move = object().get<PathMover>();
}

void IntroCharacterMovement::MoveOnPath(Ref<WaypointPath> path) {
    move->path = path;
    // One character serves every location, so it sets out from the path's own beginning.
    object().setPosition(path->waypoints.at(0).position);
    // Starts last, once the mover has its path and the character stands at the first waypoint.
    move->startMove();
    callAfter(5, "endSequence", &IntroCharacterMovement::endSequence);
}

void IntroCharacterMovement::endSequence() {
    hub().gameSceneController->endSpecificAnimationOperation();
}

void LevelCameraAnimationController::setAnimation() {
    SceneObject& character = *listOfObjects.at(0);
    character.setActive(true);
    const SingleLocationWaveMeta& cleared = *object().get<LevelOrganiser>()->currentLocationMeta;
    character.get<IntroCharacterMovement>()->MoveOnPath(cleared.playerLevelMeta.GetPathOnIndex(0));
    // Read after MoveOnPath, which has just moved the character to the path's first waypoint; read
    // earlier, it would put the camera at the old place.
    cam->setPosition(character.position());
    cam->setActive(true);
}

void LevelCameraAnimationController::animationComplete() {
    cam->setActive(false);
    listOfObjects.at(0)->setActive(false);
}

void EndSequenceAnimationController::PlayDieAnimation() {
    playerAnimator->setBool("Die", true);
}

} // namespace redoubt
