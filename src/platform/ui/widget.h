#pragma once

#include "platform/core/math.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

/// Points of a rectangle, as shares of its size from the bottom left.
namespace anchor {
inline const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline const Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline const Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

/// Where a rectangle lies in its parent's, in canvas units with y up. By default it fills the parent.
struct Placement {
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    Vec2 position{0}; ///< The anchored position: from the anchors to the pivot.
    Vec2 size{0};     ///< Added to the distance between the anchors.

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 offsetMin() const { return position - size * pivot; }
    Vec2 offsetMax() const { return position + size * (1.f - pivot); }
    void setOffsets(Vec2 min, Vec2 max);
};

/// A fixed size, whose `point` lies `offset` away from the same point of the parent.
Placement at(Vec2 point, Vec2 offset, Vec2 size);
/// A fixed size, whose centre lies `offset` away from the parent's `point`.
Placement centredAt(Vec2 point, Vec2 offset, Vec2 size);
inline Placement centred(Vec2 size, Vec2 offset = {}) {
    return at(anchor::centre, offset, size);
}
/// The parent less these margins.
Placement inset(float left, float bottom, float right, float top);
inline Placement inset(float margin = 0) {
    return inset(margin, margin, margin, margin);
}
/// The parent's width less `margin` on each side, `gap` away from its top or bottom edge.
Placement alongTop(float height, float gap = 0, float margin = 0);
Placement alongBottom(float height, float gap = 0, float margin = 0);
/// The parent's height less `margin` at each end, `gap` away from its left or right edge.
Placement alongLeft(float width, float gap = 0, float margin = 0);
Placement alongRight(float width, float gap = 0, float margin = 0);

/// A rectangle as it lies on the screen.
struct WidgetFrame {
    Vec2 size{0};           ///< In canvas units.
    Vec2 origin{0};         ///< The bottom left corner, in pixels.
    glm::mat2 axes{1};      ///< From units to pixels.
    float restingScale = 1; ///< Pixels a unit, were nothing scaled by its object.

    Vec2 toScreen(Vec2 point) const { return origin + axes * point; }
    Vec2 fromScreen(Vec2 pixel) const { return glm::inverse(axes) * (pixel - origin); }
    bool contains(Vec2 pixel) const;
    Rect bounds() const;
};

/// Makes its object a rectangle of the `Canvas` above it. The object's local scale and z angle scale it and turn it
/// (anticlockwise) about its pivot. Children draw over their parent, and later ones over earlier ones.
class Widget final : public Component, public Placement {
public:
    explicit Widget(const Placement& placement = {}) : Placement(placement) {}

    void place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }

    /// The width and height that the placement comes to.
    Vec2 extent() const { return frame().size; }
    Vec2 screenCentre() const;
    /// Moves the pivot to a screen point.
    void moveToScreen(Vec2 pixel);

    WidgetFrame frame() const;
    WidgetFrame frameIn(const WidgetFrame& parent) const;
};

/// The frame of any object under a canvas. One without a `Widget` has its parent's.
WidgetFrame frameOf(const SceneObject* object);

/// A new last child that is a widget.
SceneObject& addWidget(SceneObject& parent, std::string name, const Placement& placement = {});

/// A component that works on its object's `Widget`.
class WidgetPart : public Component {
public:
    Widget& widget() const;
};

/// Fades everything at and below its object.
class OpacityGroup final : public WidgetPart {
public:
    explicit OpacityGroup(float opacity = 1) { setOpacity(opacity); }

    float opacity() const { return opacity_; }
    void setOpacity(float opacity) { opacity_ = glm::clamp(opacity, 0.f, 1.f); }

private:
    float opacity_ = 1;
};

/// What lies below its object is neither seen nor pressed outside its rectangle.
class Clip final : public WidgetPart {};

} // namespace redoubt
