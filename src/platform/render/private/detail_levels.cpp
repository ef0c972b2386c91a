/*
 * Holds a mesh whole and makes coarser levels from it on demand, one for each grain. A level that
 * would save too little shares the whole one instead, planes included.
 */
#include "platform/render/private/detail_levels.h"

#include <algorithm>

namespace redoubt {

const std::vector<Vec4>& DetailLevels::Level::planes() {
    std::call_once(planesFound_, [&] {
        writePlanes(planes_);
        hasPlanes_ = true;
    });
    return planes_;
}

void DetailLevels::Level::writePlanes(std::vector<Vec4>& planes) const {
    planes.clear();
    planes.reserve(own_.indices.size() / 3);
    for (std::size_t i = 0; i < own_.indices.size(); i += 3) {
        const auto corner = [&](std::size_t which) { return vertices_[own_.indices[i + which]].position; };
        const Vec3 outward = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The normal is left at its full length, so the plane gives distances scaled by twice the
        // triangle's area; their sign still tells the side.
        planes.emplace_back(outward, -glm::dot(outward, corner(0)));
    }
}

DetailLevels::DetailLevels(std::span<const SurfaceVertex> vertices, std::span<const Vec2> uvs,
                           std::vector<std::uint32_t> indices) {
    for (const std::uint32_t vertex : indices) bounds_.include(vertices[vertex].position);
    levels_[0] = std::make_shared<Level>(vertices, uvs, std::move(indices));
}

DetailLevels::Level& DetailLevels::level(float tolerance) {
    // Picks the last grain not above the tolerance: 0.1 gives index 2, whose grain is 0.06.
    const auto index = std::ranges::upper_bound(grains, std::max(0.0f, tolerance)) - grains.begin() - 1;
    const std::lock_guard lock(*making_);
    auto& level = levels_[index];
    if (level) return *level;

    const GeometryView whole = levels_[0]->geometry();
    Geometry coarse = simplified(whole, grains[index]);
    constexpr float worthKeeping = 0.9f;
    // Of 1000 indices, a coarse level must have fewer than 900 to be kept.
    const bool kept = float(coarse.indices.size()) < float(whole.indices.size()) * worthKeeping;
    return *(level = kept ? std::make_shared<Level>(std::move(coarse)) : levels_[0]);
}

} // namespace redoubt
