/*
 * Turns loose triangles into a Detour mesh of a single tile, in three steps that must run in
 * order. `voxelise` fills the open heightfield, `outline` draws polygons and their finer heights
 * from it, and `finish` packs both for Detour. Each step leaves its result in the builder's
 * members for the next. When one of the first two returns false, `buildNavMesh` skips the rest and
 * gives null.
 */
#include "platform/navigation/private/mesh_builder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace redoubt {

namespace {

constexpr float cellHeight = 0.1f;
constexpr int cornersPerPolygon = 6;

// Recast's objects must go back through its own free functions, so each pointer carries the one it
// needs.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages, from triangles to voxels to regions to polygons.
class MeshBuilder {
public:
    // Headroom rounds up so that it is not understated, while the climb goes to the nearest cell:
    // 2 and 0.4 become 20 and 4 cells.
    MeshBuilder(Vec3 low, Vec3 high, const NavMesh::Settings& settings)
        : low_(low),
          high_(high),
          settings_(settings),
          heightCells_(static_cast<int>(std::ceil(settings.height / cellHeight))),
          climbCells_(static_cast<int>(std::round(settings.climb / cellHeight))) {}

    bool voxelise(std::span<const Vec3> corners) {
        int width = 0, depth = 0;
        rcCalcGridSize(&low_.x, &high_.x, settings_.cellSize, &width, &depth);
        const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        if (!rcCreateHeightfield(&context_, *solid, width, depth, &low_.x, &high_.x, settings_.cellSize, cellHeight)) {
            return false;
        }
        // Either side of a triangle can be stood on, so the winding of the source does not matter.
        const float leastUpward = std::cos(glm::radians(settings_.slopeLimit));
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // Scaling the limit by the normal's length saves a division. At 45 degrees the upward
            // part must exceed about 0.71 of that length. A triangle without area has a zero
            // normal and fails the test.
            const bool walkable = std::abs(normal.y) > leastUpward * glm::length(normal);
            // Steep triangles are drawn too, as they still block the way and take up headroom.
            rcRasterizeTriangle(&context_, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                                walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, *solid, 1);
        }
        // This can make low obstacles walkable, so the headroom filter runs after it and may still
        // reject them.
        rcFilterLowHangingWalkableObstacles(&context_, climbCells_, *solid);
        rcFilterWalkableLowHeightSpans(&context_, heightCells_, *solid);
        // A radius of 0.5 over cells of 0.3 rounds up to 2 cells. Wearing the edges back by that
        // much lets the path treat the walker as a point.
        const int radiusCells = static_cast<int>(std::ceil(settings_.radius / settings_.cellSize));
        return rcBuildCompactHeightfield(&context_, heightCells_, climbCells_, *solid, *open_) &&
               rcErodeWalkableArea(&context_, radiusCells, *open_);
    }

    bool outline() {
        // Both are counts of cells, so the ground they stand for changes with the cell size: at
        // 0.3, 36 cells cover 3.24 square units.
        constexpr int smallestIslandCells = 36, mergedRegionCells = 400;
        constexpr float edgeErrorCells = 1.1f, longestEdge = 12, heightSampling = 3, heightError = 0.3f;
        const int edgeCells = static_cast<int>(longestEdge / settings_.cellSize);
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        // Each stage feeds on the one before, so the chain ends at the first failure. Having no
        // polygons counts as one, which is how nowhere to stand becomes null.
        return rcBuildDistanceField(&context_, *open_) &&
               rcBuildRegions(&context_, *open_, 0, smallestIslandCells, mergedRegionCells) &&
               rcBuildContours(&context_, *open_, edgeErrorCells, edgeCells, *contours) &&
               rcBuildPolyMesh(&context_, *contours, cornersPerPolygon, *polygons_) && polygons_->npolys > 0 &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open_, heightSampling, heightError, *heights_);
    }

    std::unique_ptr<dtNavMesh> finish() {
        // Recast leaves the flags at zero, and Detour's default filter passes only polygons with a
        // flag set. Without this no query would find any.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);
        dtNavMeshCreateParams params{};
        params.verts = polygons_->verts;
        params.vertCount = polygons_->nverts;
        params.polys = polygons_->polys;
        params.polyAreas = polygons_->areas;
        params.polyFlags = polygons_->flags;
        params.polyCount = polygons_->npolys;
        params.nvp = polygons_->nvp;
        params.detailMeshes = heights_->meshes;
        params.detailVerts = heights_->verts;
        params.detailVertsCount = heights_->nverts;
        params.detailTris = heights_->tris;
        params.detailTriCount = heights_->ntris;
        // These three are in world units, unlike the cell counts that Recast was given.
        params.walkableHeight = settings_.height;
        params.walkableRadius = settings_.radius;
        params.walkableClimb = settings_.climb;
        rcVcopy(params.bmin, polygons_->bmin);
        rcVcopy(params.bmax, polygons_->bmax);
        params.cs = settings_.cellSize;
        params.ch = cellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
        auto mesh = std::make_unique<dtNavMesh>();
        // With this flag the mesh owns `data` once `init` succeeds, and frees it. After a failure
        // it is still ours to free.
        if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
        dtFree(data);
        return nullptr;
    }

private:
    Vec3 low_, high_;
    NavMesh::Settings settings_;
    int heightCells_, climbCells_;
    rcContext context_{false};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

} // namespace

std::unique_ptr<dtNavMesh> buildNavMesh(std::span<const Vec3> corners, Vec3 low, Vec3 high,
                                        const NavMesh::Settings& settings) {
    MeshBuilder builder(low, high, settings);
    return builder.voxelise(corners) && builder.outline() ? builder.finish() : nullptr;
}

} // namespace redoubt
