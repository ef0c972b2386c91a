#pragma once

#include <functional>
#include <optional>
#include <vector>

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

/// Objects sorted by address.
using ObjectSet = std::vector<const SceneObject*>;

/// Visits the active objects of every canvas in drawing order. What the visitor changes in the state is handed on to
/// the children; it returns false to leave them out. It must not change the tree. Given `within`, the walk keeps to
/// those objects and never looks at any other, which spares it most of a screen when only a few of them matter.
void walkWidgets(const std::function<bool(SceneObject&, WidgetState&)>& visit, const ObjectSet* within = nullptr);

} // namespace redoubt
