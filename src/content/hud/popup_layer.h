#pragma once

namespace redoubt {

class Scene;
class UIPopUpManager;

/// The popup hub with its three bars, on a canvas over a scene's screens.
UIPopUpManager& addPopupLayer(Scene& scene);

/// Registers the templates "CongratsScreen" and "NotEnoughAnimatedText".
void installPopups();

} // namespace redoubt
