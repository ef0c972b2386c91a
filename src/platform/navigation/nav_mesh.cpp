/*
 * Answers questions about walkable ground with Detour, over a graph that `graph` builds on first
 * use and then keeps. Both queries first snap their points to polygons with `Graph::nearest`;
 * `findPath` then looks for a chain of polygons and pulls it straight into corners. Settings and
 * triangles are read only at the build, so later changes to them do not alter the graph.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourNavMeshQuery.h>
#include <array>

#include "platform/navigation/private/mesh_builder.h"
#include "platform/physics/physics.h"

namespace redoubt {

namespace {

constexpr int mostPolygons = 1024;
constexpr int mostSearchNodes = 8192;
/// How far off the mesh a path may begin.
constexpr float startReach = 6;

} // namespace

struct NavMesh::Graph {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    std::optional<Spot> nearest(Vec3 point, float within) const {
        // A small search is much quicker, and is right whenever it finds something within its own reach.
        for (float reach = std::min(within, 2.0f);; reach = std::min(within, reach * 4)) {
            // With `within` at 10 the reach goes 2, 8, 10. The extent is a box, whose corners lie
            // beyond the reach, hence the check of the distance below.
            const Vec3 extent(reach);
            Spot spot;
            query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
            if (spot.polygon && glm::distance(spot.point, point) <= reach) return spot;
            if (reach >= within) return std::nullopt;
        }
    }

    // Declared before the query, which points into it, so that it is destroyed after it.
    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh(Bounds area, LayerMask layers) : area_(area), layers_(layers) {}

NavMesh::NavMesh(Bounds area, std::vector<Vec3> corners) : area_(area), corners_(std::move(corners)) {}

// Defined here because deleting `graph_` needs the whole of `Graph`.
NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::nearestPoint(Vec3 point, float within) {
    const auto spot = graph() ? graph_->nearest(point, within) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to) {
    const auto start = graph() ? graph_->nearest(from, startReach) : std::nullopt;
    if (!start) return {};
    // The start is within `startReach` of `from`, so a search this wide around `to` takes it in as
    // well.
    Graph::Spot end = graph_->nearest(to, glm::distance(from, to) + startReach).value_or(*start);

    const dtNavMeshQuery& query = graph_->query;
    std::array<dtPolyRef, mostPolygons> polygons;
    int polygonCount = 0;
    query.findPath(start->polygon, end.polygon, &start->point.x, &end.point.x, &graph_->filter, polygons.data(),
                   &polygonCount, mostPolygons);
    if (polygonCount == 0) return {};
    // Another last polygon means that the path stops short, so the end moves to the point of that
    // polygon nearest to `to`.
    if (polygons[polygonCount - 1] != end.polygon)
        query.closestPointOnPoly(polygons[polygonCount - 1], &to.x, &end.point.x, nullptr);

    std::vector<Vec3> corners(polygonCount + 2);
    int cornerCount = 0;
    query.findStraightPath(&start->point.x, &end.point.x, polygons.data(), polygonCount, &corners[0].x, nullptr,
                           nullptr, &cornerCount, corners.size());
    corners.resize(cornerCount);
    return corners;
}

NavMesh::Graph* NavMesh::graph() {
    if (!graph_) {
        const std::vector<Vec3> corners = layers_ ? solidTriangles(area_, layers_) : corners_;
        // The level may be yet to load.
        if (corners.empty()) return nullptr;
        // Kept even if the build fails. Its null mesh then answers later questions at once,
        // without another build.
        graph_ = std::make_unique<Graph>();
        graph_->mesh = buildNavMesh(corners, area_.min, area_.max, settings);
        if (graph_->mesh) graph_->query.init(graph_->mesh.get(), mostSearchNodes);
    }
    return graph_->mesh ? graph_.get() : nullptr;
}

} // namespace redoubt
