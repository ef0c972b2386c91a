#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/assets/model_asset.h"

namespace redoubt {

/// Finds the highest of a set of triangles over a point of the map.
class HeightMap {
public:
    explicit HeightMap(std::span<const MeshData> meshes);

    /// The point is (x, z).
    std::optional<float> heightAt(Vec2 point) const;

private:
    using Triangle = std::array<Vec3, 3>;

    void add(const Triangle& triangle);

    std::map<std::pair<int, int>, std::vector<Triangle>> cells_;
};

} // namespace redoubt
