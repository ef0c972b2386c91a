#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// The props that can be blown up, broken, climbed or opened: fuel_barrel, barrel, crate, lamp, ladder and door.
bool isDestructible(std::string_view name);

/// Makes an inactive object that prop, standing on its origin. A ladder is climbed from its +z side, and a door
/// slides along x. An unknown name is fatal.
void buildDestructible(SceneObject& prop, std::string_view name);

} // namespace redoubt
