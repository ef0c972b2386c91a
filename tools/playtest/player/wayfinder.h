#pragma once

#include <vector>

#include "platform/core/random.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

class Hands;
class NavMesh;

/// Walks the walker around whatever stands in its way.
class Wayfinder {
public:
    explicit Wayfinder(std::uint64_t seed) : chance_(seed) {}

    /// Holds the keys that lead toward `goal` whichever way the walker faces, and returns the direction taken.
    Vec3 walk(const SceneObject& walker, Vec3 goal, Hands& hands);

private:
    NavMesh& meshAround(Vec3 feet);
    Vec3 nextCorner(Vec3 feet, Vec3 goal);
    void noticeBeingStuck(Vec3 feet);

    Random chance_;
    Ref<NavMesh> mesh_;
    Vec3 meshCentre_;
    std::vector<Vec3> corners_;
    float plannedAt_ = -unlimited;

    Vec3 checkedPlace_;
    int framesWalked_ = 0;
    Vec3 escape_;
    float escapeUntil_ = 0;
};

} // namespace redoubt
