#pragma once

#include <functional>
#include <optional>

#include "platform/ui/widget.h"

namespace redoubt {

/// Where a widget lies, and what it takes over from its parents.
struct WidgetState {
    WidgetFrame frame;
    std::optional<Rect> clip;
    float opacity = 1;
    bool greyed = false;

    bool reaches(Vec2 pixel) const { return frame.contains(pixel) && (!clip || clip->contains(pixel)); }
    /// The part of its bounds that is on the screen and not clipped away.
    Rect visibleBounds() const;
    bool isInView() const;
};

/// Visits the active objects of every canvas in drawing order. What the visitor changes in the state is handed on to
/// the children; it returns false to leave them out. It must not change the tree.
void walkWidgets(const std::function<bool(SceneObject&, WidgetState&)>& visit);

} // namespace redoubt
