#pragma once

#include "content/hud/hud.h"
#include "content/theme/motion.h"
#include "content/theme/theme.h"

// The parts that `buildHud` puts together. Each adds its panels to `parent` and wires them to the display.
namespace redoubt {

/// What the figures and the controls stand on: dark enough to read over any sky.
inline const Color glass = theme::faded(theme::ink, 0.72f);

/// The controls that the tutorial points at.
struct TaughtControls {
    Ref<SceneObject> stick, look, fire, zoom, reload, weapon, grenade, autoFire, mediPack, airStrike, progress;
};

void addWoundOverlays(SceneObject& parent, UIController& display);
/// The bars, the clock and the signs.
void addStatus(SceneObject& parent, UIController& display, TaughtControls& taught);
void addBanner(SceneObject& parent, UIController& display);
/// One panel for each rig, in order of rig id, and the status and item buttons that come and go with them.
void addControlPanels(SceneObject& parent, Hud& hud, TaughtControls& taught);
void addTutorial(SceneObject& parent, const TaughtControls& taught);

void addIntroPanel(SceneObject& parent, UIController& display);
void addCutSceneFrame(SceneObject& parent, UIController& display);
void addBriefing(SceneObject& parent, UIController& display);
void addLoadingPanel(SceneObject& parent, UIController& display);

void addPauseScreen(SceneObject& parent, UIController& display);
void addContinueOffer(SceneObject& parent, UIController& display);
void addStockPopups(SceneObject& parent, UIController& display);
void addResultScreens(SceneObject& parent, UIController& display);

/// A caption over a slider, on a card of about 400 x 76.
Slider& addSensitivity(SceneObject& parent, const Placement& place);

inline SceneObject& hidden(SceneObject& object) {
    object.setActive(false);
    return object;
}

/// A group of the reference size in the middle of the screen, for layouts whose positions the game fixes.
inline SceneObject& addStage(SceneObject& parent) {
    return addWidget(parent, "Stage", centred({1280, 720}));
}

} // namespace redoubt
