#pragma once

#include <optional>

#include "platform/render/private/surfaces.h"
#include "platform/render/private/view.h"

namespace redoubt {

/// The sun's shadows. Those of fixed surfaces are drawn into a near and a far map, again only when the camera has
/// gone some way, and then a strip in each frame; what moves is drawn in every frame, into a small map of its own.
class Shadows {
public:
    Shadows();

    void update(const View& view, const Surfaces& surfaces, TriangleStream& stream);

    bool movingShadowMayFallOn(const Surface& surface) const;
    const Mat4& worldToMovingMap() const { return worldToMovingMap_; }
    /// Whether anything was drawn in that part of the moving map.
    bool movingMapShades(const Bounds& inMap) const;
    /// Binds the maps and tells a program where they lie, or has it see sunlight everywhere.
    void apply(const gl::Program& program, bool shown) const;
    /// As definitions for a shader.
    static std::string mapSizes();

private:
    /// A rectangle of the sun's view, and the texels that hold it.
    struct Map {
        glm::ivec4 texels;
        float reach;    ///< Metres of level ground on each side of its centre.
        float headroom; ///< Metres above and below that ground.
        Vec3 centre;
        Vec4 placement{0}; ///< Scale and offset from the sun's view to -1..1.
    };

    /// A fixed map that is being drawn in the spare texels, to take the place of an `outdated` one.
    struct Successor {
        Map map;
        Map* outdated;
        int stripsDrawn = 0;
    };
    /// The moving map is cut into this many cells each way, to note where it holds shadows.
    static constexpr int cells = 64;

    void updateFixed(const View& view, const Surfaces& surfaces, TriangleStream& stream);
    void updateMoving(const View& view, const Surfaces& surfaces, TriangleStream& stream);
    void aim(Map& map, Vec3 centre) const;
    /// Draws one of so many level strips of a map, and returns where its casters lie in the map.
    std::vector<Bounds> draw(const Map& map, int strip, int strips, const View& view, const Surfaces& surfaces,
                             TriangleStream& stream);
    void drawCasters(TriangleStream& stream);

    gl::Program program_;
    gl::Canvas fixedCanvas_;
    gl::Canvas movingCanvas_;
    Map near_, far_, moving_;
    glm::ivec4 spareTexels_;
    std::optional<Successor> successor_;
    TriangleList casters_;

    Vec3 toSun_;
    Mat4 worldToSun_{1}; ///< To metres across the sun's view, and depth from 0 to 1.
    std::optional<std::pair<std::uint64_t, LayerMask>> drawnFor_;
    Mat4 worldToMovingMap_{1};
    std::array<std::uint64_t, cells> shadedCells_{}; ///< A bit for each, row by row.
};

} // namespace redoubt
