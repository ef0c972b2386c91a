#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// Where one can walk within an area. It is worked out on the first question, so a level in which nobody asks
/// pays nothing. Agents use the first one that they find in the scene.
class NavMesh final : public Component {
public:
    /// The walker that it is made for, and the size of the smallest detail.
    struct Settings {
        float radius = 0.5f;
        float height = 2;
        float climb = 0.4f;
        float slopeLimit = 45;
        float cellSize = 0.3f;
    };

    Settings settings;

    /// Over the colliders of these layers that no force moves, as they stand at the first question.
    NavMesh(Bounds area, LayerMask layers);
    /// Over the given triangles, three corners at a time, in the world.
    NavMesh(Bounds area, std::vector<Vec3> corners);
    ~NavMesh() override;

    std::optional<Vec3> nearestPoint(Vec3 point, float within);
    /// The corners of the shortest way between the points nearest to the two, both ends included. Where there is
    /// no way it leads as near as it can. Empty when `from` is far off the mesh.
    std::vector<Vec3> findPath(Vec3 from, Vec3 to);

private:
    struct Graph;

    Graph* graph();

    Bounds area_;
    LayerMask layers_ = 0;
    std::vector<Vec3> corners_;
    std::unique_ptr<Graph> graph_;
};

} // namespace redoubt
