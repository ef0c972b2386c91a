#pragma once

#include <optional>
#include <vector>

#include "kit/mesh.h"

namespace art {

/// Finds where rays meet a fixed set of faces, through a tree of boxes.
class RayCaster {
public:
    struct Hit {
        float distance;
        bool fromBehind;
    };

    explicit RayCaster(const std::vector<const Face*>& faces);

    /// The nearest hit within `reach`. The direction has length 1.
    std::optional<Hit> cast(Vec3 origin, Vec3 direction, float reach) const;

private:
    struct Triangle {
        Vec3 corner, edgeA, edgeB;

        Vec3 centre() const { return corner + (edgeA + edgeB) / 3; }
        std::optional<Hit> meet(Vec3 origin, Vec3 direction) const;
    };
    /// Nodes are stored depth first; `skip` is the first one after this node's subtree.
    struct Node {
        Bounds bounds;
        int first = 0, count = 0, skip = 0;
    };

    void split(int first, int count);

    std::vector<Triangle> triangles_;
    std::vector<Node> nodes_;
};

} // namespace art
