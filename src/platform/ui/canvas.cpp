/*
 * Works out the frame that a canvas gives its widgets: one that covers the screen, or one that
 * follows a point in the world.
 */
#include "platform/ui/canvas.h"

#include "platform/render/camera.h"
#include "platform/scene/runtime.h"
#include "platform/ui/private/pointer_router.h"

namespace redoubt {

Canvas::Canvas(int order) : order(order) {
    perRun<PointerRouter>();
}

WidgetFrame Canvas::screenFrame() {
    const Vec2 reference(1280, 720), pixels(glm::max(screen().size, 1));
    // The smaller ratio wins: 1920 x 1440 pixels give min(1.5, 2) = 1.5, so the canvas is 1280 x
    // 960 units.
    const float scale = std::min(pixels.x / reference.x, pixels.y / reference.y);
    return {pixels / scale, {}, glm::mat2(scale), scale};
}

std::optional<WidgetFrame> FloatingCanvas::frame() const {
    constexpr float fullSizeDistance = 12, smallest = 0.55f;
    const auto camera = Camera::main();
    if (!camera) return {};
    const Vec3 point = camera->worldToScreen(object().position());
    if (point.z <= 0) return {};
    const float scale = screenFrame().restingScale;
    // At depth 27 the share is about 0.67; at 48 it would be 0.5 and is held at 0.55.
    const float share = glm::clamp(std::sqrt(fullSizeDistance / point.z), smallest, 1.f);
    return WidgetFrame{{}, Vec2(point), glm::mat2(scale * share), scale};
}

} // namespace redoubt
