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

/// What stands between the menu and the battle: it shows the controls.
SceneObject& addBattleLoadingScreen(SceneObject& parent);

} // namespace redoubt
