#pragma once

#include <optional>

#include "platform/render/private/surfaces.h"
#include "platform/render/private/view.h"

namespace redoubt {

/// The sun's shadows. Those of fixed surfaces are drawn into a near and a far map, again only when the camera has
/// gone some way; what moves is drawn in every frame, into a small map of its own.
class Shadows {
public:
    Shadows();

    void update(const View& view, const Surfaces& surfaces, TriangleStream& stream);

    bool movingShadowMayFallOn(const Surface& surface) const;
    /// Binds the maps and tells a program where they lie, or has it see sunlight everywhere.
    void apply(const gl::Program& program, bool shown) const;
    /// As definitions for a shader.
    static std::string texelSizes();

private:
    /// A rectangle of the sun's view, and the texels that hold it.
    struct Map {
        glm::ivec4 texels;
        float reach;    ///< Metres of level ground on each side of its centre.
        float headroom; ///< Metres above and below that ground.
        Vec3 centre;
        Vec4 placement{0}; ///< Scale and offset from the sun's view to -1..1.
    };

    void aim(Map& map, Vec3 centre) const;
    /// Returns where the casters lie in the sun's view.
    std::vector<Bounds> draw(const Map& map, const View& view, const Surfaces& surfaces, TriangleStream& stream) const;

    gl::Program program_;
    GLint modelToMap_;
    gl::Canvas fixedCanvas_;
    gl::Canvas movingCanvas_;
    Map near_, far_, moving_;

    Vec3 toSun_;
    Mat4 worldToSun_{1}; ///< To metres across the sun's view, and depth from 0 to 1.
    std::optional<std::pair<std::uint64_t, LayerMask>> drawnFor_;
    std::vector<Bounds> movingCasters_;
};

} // namespace redoubt
