#pragma once

#include <string_view>

namespace redoubt {

class Scene;

inline constexpr std::string_view desertTown = "Scene_1";
inline constexpr std::string_view highlandValley = "Scene_2";

/// Registers the two places as scenes. They bring no light: a stage adds its own atmosphere.
void installPlaces();

/// Begins reading a place's models in the background, so that building it later waits less.
void prefetchPlace(std::string_view place);

/// Begins working out, on other threads, what a place is collided with. It waits for the file of its solids.
void preparePlace(std::string_view place);

/// Builds a place into any scene: what is seen, what is collided with, and where animals can walk.
void addPlace(Scene& scene, std::string_view place);

/// The height of the ground, or of a bridge over it, whether or not the place is open. 0 beyond its edge.
float groundHeight(std::string_view place, float x, float z);

} // namespace redoubt
