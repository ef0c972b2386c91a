#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/scene/scene_object.h"

// What enemies and animals alike know of the battle around them, and the small things that they all do.
namespace redoubt {

/// The rig that the player is in now.
SceneObject& playerRig();
/// The point of that rig at which enemies aim.
Vec3 playerTarget();

/// The battle is running, and the enemies have been alerted.
bool isFightOn();
bool isBattleLost();
/// Lost or won.
bool isBattleDecided();
bool isBattleAlerted();
void reportKill(int kind, bool headShot = false);

/// Keeps only the object's turn about the vertical.
void keepUpright(SceneObject& object);
void turnToFace(SceneObject& object, Vec3 point);
/// Turns the object that share of the way to looking at the player's rig.
void turnTowardPlayer(SceneObject& object, float share);

/// Plays a clip where the object is, if sound is on; it is heard at full volume within `fullWithin` metres.
void soundAt(const SceneObject& object, SoundClip clip, float fullWithin = 6);
/// One drawn at random; the empty clip from an empty list.
SoundClip anyOf(const std::vector<SoundClip>& clips);

} // namespace redoubt
