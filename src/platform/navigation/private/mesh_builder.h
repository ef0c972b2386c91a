#pragma once

#include <DetourNavMesh.h>
#include <memory>
#include <span>

#include "platform/navigation/nav_mesh.h"

namespace redoubt {

/// Finds where a walker of the given build can stand on the triangles. Empty if that is nowhere.
std::unique_ptr<dtNavMesh> buildNavMesh(std::span<const Vec3> corners, Vec3 low, Vec3 high,
                                        const NavMesh::Settings& settings);

} // namespace redoubt
