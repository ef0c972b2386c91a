/*
 * Gives the enemies one place to ask about the player and the state of the battle, and to report
 * kills, turn and make sounds. The battle questions answer false when there is no battle
 * controller, while the player functions need a current rig to be present.
 */
#include "battle/enemies/battlefield.h"

#include "battle/control/game_scene_controller.h"
#include "battle/player/rig_registry.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/audio/audio.h"
#include "platform/scene/runtime.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {
namespace {

const GameSceneController* battle() {
    return hub().gameSceneController.get();
}

} // namespace

SceneObject& playerRig() {
    return hub().refAllController->getCurrentController()->object();
}

// Aims at the rig's target point if it has one, and otherwise at the rig's own position.
Vec3 playerTarget() {
    const auto rig = hub().refAllController->getCurrentController();
    return (rig->targetPoint ? *rig->targetPoint : rig->object()).position();
}

bool isFightOn() {
    // isBattleAlerted comes first because it also tests that a battle exists, which the second
    // call relies on.
    return isBattleAlerted() && battle()->isRunning();
}

bool isBattleLost() {
    return battle() && battle()->isGameOver;
}

bool isBattleDecided() {
    return battle() && (battle()->isGameOver || battle()->isGameCompleted);
}

bool isBattleAlerted() {
    return battle() && battle()->canAlert;
}

void reportKill(int kind, bool headShot) {
    if (battle()) hub().gameSceneController->IncrementEnemiesCountWithTypeNew(kind, headShot ? headShotBodyId : 0);
}

// Keeps the heading and removes pitch and roll.
void keepUpright(SceneObject& object) {
    object.setAngles({0, object.angles().y, 0});
}

void turnToFace(SceneObject& object, Vec3 point) {
    object.lookAt(point);
    // lookAt also tilts towards a higher or lower point, and this takes the tilt out again.
    keepUpright(object);
}

// Turns by a share of the remaining angle: 0.25 covers a quarter of it and 1 faces the player
// fully. Unlike turnToFace, it keeps the tilt.
void turnTowardPlayer(SceneObject& object, float share) {
    object.setRotation(slerp(object.rotation(), lookRotation(playerRig().position() - object.position()), share));
}

void soundAt(const SceneObject& object, SoundClip clip, float fullWithin) {
    if (clip && Constants::isSoundOn()) audio().playAt(clip, object.position(), 1, fullWithin);
}

SoundClip anyOf(const std::vector<SoundClip>& clips) {
    // An empty list gives an empty clip, which soundAt ignores.
    return clips.empty() ? SoundClip() : dice().pick(clips);
}

} // namespace redoubt
