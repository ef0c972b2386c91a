/*
 * Walks the objects of each active canvas depth first, the canvases in ascending `order`. Every
 * child starts from a state built out of its parent's, with the frame worked out anew. The
 * visitor's changes therefore reach descendants but never siblings.
 */
#include "platform/ui/private/widget_tree.h"

#include <algorithm>

#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"

namespace redoubt {
namespace {

Rect overlap(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.f, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(0.f, std::min(a.y + a.height, b.y + b.height) - y)};
}

bool keeps(const ObjectSet* within, const SceneObject& object) {
    // A set has to hold an object's ancestors too, or the walk never gets down to it.
    return !within || std::ranges::binary_search(*within, &object);
}

void walk(SceneObject& object, WidgetState state, const std::function<bool(SceneObject&, WidgetState&)>& visit,
          const ObjectSet* within) {
    if (!visit(object, state)) return;
    // Comes after the visit, so an object's own `Clip` binds its children and not itself.
    // `visibleBounds` already cuts by the clip from above, so nested clips narrow one another.
    if (object.get<Clip>()) state.clip = state.visibleBounds();
    for (SceneObject* child : object.children()) {
        // A nested canvas is left out because `walkWidgets` starts from it separately, at its own
        // place in the order.
        if (!keeps(within, *child) || !child->isActive() || child->get<Canvas>()) continue;
        const auto widget = child->get<Widget>();
        walk(*child, {widget ? widget->frameIn(state.frame) : state.frame, state.clip, state.opacity, state.greyed},
             visit, within);
    }
}

} // namespace

Rect WidgetState::visibleBounds() const {
    return overlap(frame.bounds(), clip.value_or(Rect{0, 0, float(screen().size.x), float(screen().size.y)}));
}

bool WidgetState::isInView() const {
    const Rect visible = visibleBounds();
    return visible.width > 0 && visible.height > 0;
}

void walkWidgets(const std::function<bool(SceneObject&, WidgetState&)>& visit, const ObjectSet* within) {
    auto canvases = findAll<Canvas>();
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    for (const auto& canvas : canvases) {
        if (!canvas->isActive() || !keeps(within, canvas->object())) continue;
        if (const auto frame = canvas->frame()) walk(canvas->object(), {*frame}, visit, within);
    }
}

} // namespace redoubt
