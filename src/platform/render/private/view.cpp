/*
 * Works out what a camera's view needs for culling and drawing. Drawing uses a viewport wider than
 * the canvas with a projection shrunk to match, while the frustum keeps to the canvas itself.
 */
#include "platform/render/private/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/private/gl_objects.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

Frustum::Frustum(const Mat4& projection) {
    // A point is inside while -w <= x <= w, and likewise for y and z, so each plane is the last
    // row plus or minus another. The planes are not normalised, as only signs are used.
    const Mat4 rows = glm::transpose(projection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

// May say yes to a box just outside a corner, but never no to one that shows.
bool Frustum::touches(const Bounds& box) const {
    const Vec3 centre = box.centre(), reach = box.size() / 2.0f;
    for (const Vec4& plane : planes_)
        if (glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), reach) < 0) return false;
    return true;
}

glm::ivec2 viewportMarginOf(glm::ivec2 canvasSize) {
    // Measured on the software driver at 1280 x 720: a frame is about 0.7 ms shorter with a viewport 8192 pixels wide
    // than with one as wide as the canvas, and no shorter with one of 16384.
    constexpr GLint widest = 8192;
    // Asked once, so the first call needs a current GL context.
    static const glm::ivec2 reach = [] {
        std::array<GLint, 2> most{};
        glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most.data());
        return glm::min(glm::ivec2(most[0], most[1]), glm::ivec2(widest));
    }();
    // With a reach of 8192, a 1280 x 720 canvas gets margins of 3456 and 3736. A canvas beyond the
    // reach gets none.
    return glm::max((reach - canvasSize) / 2, glm::ivec2(0));
}

View::View(const Camera& camera, glm::ivec2 size, const Lighting& sceneLighting)
    : viewProjection(camera.viewProjection(float(size.x) / float(size.y))),
      frustum(viewProjection),
      size(size),
      eye(camera.object().position()),
      rotation(camera.object().rotation()),
      layers(camera.layers),
      pixelSize(2 * std::tan(glm::radians(camera.fieldOfView / 2)) / float(size.y)),
      lighting(camera.ownLighting.value_or(sceneLighting)),
      shadowed(!camera.ownLighting && !camera.picture()) {}

Mat4 View::drawnProjection() const {
    // The margin lies on both sides, so 1280 in 8192 scales x by 0.15625 and the picture lands on
    // the canvas at its old size.
    const Vec2 widened = Vec2(size + 2 * viewportMarginOf(size));
    return glm::scale(Mat4(1), Vec3(Vec2(size) / widened, 1)) * viewProjection;
}

void View::setAtmosphere(const gl::Program& program) const {
    program.set("viewProjection", drawnProjection());
    program.set("toSun", lighting.toSun());
    program.set("hazeColour", Vec3(lighting.haze));
    program.set("glowColour", Vec3(lighting.glow));
}

} // namespace redoubt
