#pragma once

// The menu scene's own panels. Each is added hidden, fills its parent, and leaves room for the top bar.
namespace redoubt {

class LanguageChooser;
class LoadingGamePlay;
class SceneObject;
struct MenuPlan;
struct Placement;

constexpr float topBarHeight = 72;

SceneObject& addMainMenu(SceneObject& parent, LoadingGamePlay& battleLoader);
SceneObject& addMissionSelection(SceneObject& parent, const MenuPlan& plan);
SceneObject& addStageSelection(SceneObject& parent, const MenuPlan& plan);
SceneObject& addSettings(SceneObject& parent);
SceneObject& addExitScreen(SceneObject& parent, const MenuPlan& plan);
void buildRateUsWindow(SceneObject& root);

/// Gives `chooser` its list of the languages, each under its own name for itself.
void addLanguageList(SceneObject& parent, const Placement& place, LanguageChooser& chooser);

} // namespace redoubt
