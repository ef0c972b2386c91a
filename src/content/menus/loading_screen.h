#pragma once

#include <string>

#include "platform/render/picture.h"

namespace redoubt {

class Image;
class SceneObject;

/// Fills its parent with a picture that keeps its shape, whatever sticks out being lost.
Image& addCoveringPicture(SceneObject& parent, Picture picture);

/// The title picture, darkened along the bottom for a line of text and a bar.
SceneObject& addKeyArtScreen(SceneObject& parent, std::string name);

/// A strip of the keys along the bottom of a screen, shown unless the player uses touch.
void addControlsGuide(SceneObject& screen);

/// What stands between the menu and the battle.
SceneObject& addBattleLoadingScreen(SceneObject& parent);

} // namespace redoubt
