#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

// How the economy's screens answer the player. A service that the scene lacks is skipped.
namespace redoubt::feedback {

void purchase();
void claim();
void gift();

/// Tells the displays that a balance or a stock has changed.
void walletChanged();
void showMainMenu();

/// Shows the object at that position and hides the others.
void showOnly(const std::vector<Ref<SceneObject>>& objects, int index);

} // namespace redoubt::feedback
