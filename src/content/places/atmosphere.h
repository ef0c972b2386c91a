#pragma once

#include <string_view>

#include "platform/render/lighting.h"

namespace redoubt {

bool isAtmosphere(std::string_view name);
/// An hour and its weather from data/atmospheres.yaml, for a `SceneLighting`. An unknown name is fatal.
Lighting atmosphere(std::string_view name);

} // namespace redoubt
