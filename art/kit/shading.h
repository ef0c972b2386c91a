#pragma once

#include <vector>

#include "kit/model.h"

namespace art {

/// Bakes occlusion and plane-to-plane variation into the colours of meshes that stand together.
void shade(const std::vector<Mesh*>& meshes, const Shading& shading);

} // namespace art
