#pragma once

namespace redoubt {

class Scene;

/// What the menus stand over: the player's soldier in camp at sundown, with the fortress in sight.
void addForwardCamp(Scene& scene);

} // namespace redoubt
