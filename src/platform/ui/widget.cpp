/*
 * Turns placements, which are relative to a parent, into frames in screen pixels. The functions at
 * the top build placements for common layouts. frameOf climbs from an object to its canvas or the
 * screen, and on the way back frameIn applies a widget's anchors, size, turn and scale to the
 * frame above it. Frames are worked out anew on every call, so a changed placement shows in the
 * next one.
 */
#include "platform/ui/widget.h"

#include "platform/ui/canvas.h"

namespace redoubt {
namespace {

Vec2 pivotIn(const Placement& placement, Vec2 parentSize) {
    return glm::mix(placement.anchorMin, placement.anchorMax, placement.pivot) * parentSize + placement.position;
}

} // namespace

void Placement::setOffsets(Vec2 min, Vec2 max) {
    // The size comes first, as the position is derived from it. Offsets of 10 and -30 with a pivot
    // of 0.5 give a size of -40 and a position of -10, which in a parent 800 wide spans 10 to 770.
    size = max - min;
    position = min + size * pivot;
}

Placement at(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, point, offset, size};
}

Placement centredAt(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, anchor::centre, offset, size};
}

Placement inset(float left, float bottom, float right, float top) {
    Placement placement;
    placement.setOffsets({left, bottom}, {-right, -top});
    return placement;
}

Placement alongTop(float height, float gap, float margin) {
    return {anchor::topLeft, anchor::topRight, anchor::top, {0, -gap}, {-2 * margin, height}};
}

Placement alongBottom(float height, float gap, float margin) {
    return {anchor::bottomLeft, anchor::bottomRight, anchor::bottom, {0, gap}, {-2 * margin, height}};
}

Placement alongLeft(float width, float gap, float margin) {
    return {anchor::bottomLeft, anchor::topLeft, anchor::left, {gap, 0}, {width, -2 * margin}};
}

Placement alongRight(float width, float gap, float margin) {
    return {anchor::bottomRight, anchor::topRight, anchor::right, {-gap, 0}, {width, -2 * margin}};
}

bool WidgetFrame::contains(Vec2 pixel) const {
    // Axes scaled to nothing have no inverse, which fromScreen needs.
    if (glm::determinant(axes) == 0) return false;
    const Vec2 point = fromScreen(pixel);
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

Rect WidgetFrame::bounds() const {
    const Vec2 centre = toScreen(size / 2.f);
    // Half of the upright box around a turned rectangle: 100 by 50, turned by 90 degrees, reaches
    // 25 by 50.
    const Vec2 reach = (glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y) / 2.f;
    return {centre.x - reach.x, centre.y - reach.y, 2 * reach.x, 2 * reach.y};
}

Vec2 Widget::screenCentre() const {
    const WidgetFrame own = frame();
    return own.toScreen(own.size / 2.f);
}

void Widget::moveToScreen(Vec2 pixel) {
    const WidgetFrame parent = frameOf(object().parent().get());
    // pivotIn already includes the present position, so adding the difference lands the pivot on
    // the pixel.
    position += parent.fromScreen(pixel) - pivotIn(*this, parent.size);
}

WidgetFrame Widget::frame() const {
    return frameOf(&object());
}

WidgetFrame Widget::frameIn(const WidgetFrame& parent) const {
    const Vec2 across(object().localRotation() * Vec3(1, 0, 0));
    const Vec3 scale = object().localScale();
    WidgetFrame frame;
    frame.size = (anchorMax - anchorMin) * parent.size + size;
    frame.axes = parent.axes * glm::mat2(across * scale.x, Vec2(-across.y, across.x) * scale.y);
    // Stepping back from the pivot along the widget's own axes keeps the pivot in place while the
    // widget turns or scales. It needs the size and axes set above.
    frame.origin = parent.toScreen(pivotIn(*this, parent.size)) - frame.axes * (frame.size * pivot);
    frame.restingScale = parent.restingScale;
    return frame;
}

WidgetFrame frameOf(const SceneObject* object) {
    if (!object) return Canvas::screenFrame();
    if (const auto canvas = object->get<Canvas>()) return canvas->frame().value_or(WidgetFrame{});
    const WidgetFrame parent = frameOf(object->parent().get());
    const auto widget = object->get<Widget>();
    return widget ? widget->frameIn(parent) : parent;
}

SceneObject& addWidget(SceneObject& parent, std::string name, const Placement& placement) {
    SceneObject& child = parent.addChild(std::move(name));
    child.add<Widget>(placement);
    return child;
}

Widget& WidgetPart::widget() const {
    return *object().get<Widget>();
}

} // namespace redoubt
