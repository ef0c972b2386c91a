#pragma once

#include <array>

#include "platform/render/lighting.h"

namespace redoubt {

class Camera;
namespace gl {
class Program;
}

/// The six planes around what a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& projection);

    bool touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

/// One camera in one frame.
struct View {
    View(const Camera& camera, glm::ivec2 size, const Lighting& sceneLighting);

    Mat4 viewProjection;
    Frustum frustum;
    glm::ivec2 size;
    Vec3 eye;
    Quat rotation;
    LayerMask layers;
    float pixelSize; ///< The height that a pixel covers one metre away.
    Lighting lighting;
    bool shadowed;
    /// One sample a pixel on a software driver, where it pays to find the triangles that cannot show.
    bool frugal = false;

    bool shows(int layer) const { return layers & maskOf(layer); }
    /// `viewProjection` as the shaders take it, for a canvas of the view's size with a widened viewport.
    Mat4 drawnProjection() const;
    float distanceTo(const Bounds& box) const { return glm::distance(eye, glm::clamp(eye, box.min, box.max)); }
    /// Fills in the uniforms of `shaders::atmosphere`.
    void setAtmosphere(const gl::Program& program) const;
};

/// How far the viewport of a canvas of that size reaches past each of its sides. A driver clips a triangle that
/// reaches beyond the viewport, and a software driver does it on the one thread that hands triangles over, at several
/// times what the rest of the triangle costs. A wider viewport leaves to the colouring what lies off the canvas.
glm::ivec2 viewportMarginOf(glm::ivec2 canvasSize);

/// A colour as an amount of light.
inline Vec3 lightOf(Color color) {
    return Vec3(color) * Vec3(color);
}

} // namespace redoubt
