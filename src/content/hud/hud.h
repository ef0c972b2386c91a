#pragma once

#include <array>

#include "platform/scene/scenes.h"

namespace redoubt {

class Image;
class Slider;
class Text;
class UIController;

/// The battle display, and the widgets in it that rigs and weapons are wired to.
struct Hud {
    /// Whoever builds the third-person body sets its `playerAnimator` and `guns`.
    Ref<UIController> controller;

    // The walker's
    Ref<Text> ammoText;
    Ref<Text> grenadeText;
    Ref<Text> hitPointsText;
    Ref<Image> crosshair; ///< Its object is what the inventory shows and hides.
    Ref<SceneObject> scope;
    Ref<Slider> zoomSlider;
    Ref<Image> painFlash;

    /// What the launchers of rigs 0 to 3 aim through: each carries a `Widget`, whose `screenCentre` is the point.
    std::array<Ref<SceneObject>, 4> aimMarks;
    // The third-person body's
    Ref<SceneObject> moveHint;
    Ref<SceneObject> crouchIcon;
};

/// Builds every panel of a battle, the popup layer and the tutorial.
Hud buildHud(Scene& scene);

/// Makes `effect`, an object outside any canvas, warn of an air strike across the screen while it is active.
void addAirStrikeOverlay(SceneObject& effect);

} // namespace redoubt
