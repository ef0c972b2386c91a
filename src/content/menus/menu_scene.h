#pragma once

namespace redoubt {

class Scene;

/// The menu's screens, top bar and popups, without the world behind them.
void addMenus(Scene& scene);

/// Registers the menu scene, which is "MainMenuNew", "MainMenu" and build index 1, and the template "RateUsScreen".
void installMenus();

} // namespace redoubt
