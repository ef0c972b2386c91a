#pragma once

namespace redoubt {

class Scene;

/// Adds every long-lived service, each on an object of its own, and the scene's bridge to the host. Call it first in
/// any scene that the game can begin in: services that are running already stay, and their new copies vanish.
void addServices(Scene& scene);

} // namespace redoubt
