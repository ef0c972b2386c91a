#include "platform/ui/interface.h"

#include "platform/render/draw_list.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/immediate.h"
#include "platform/ui/private/painter.h"
#include "platform/ui/private/pointer_router.h"
#include "platform/ui/text.h"

namespace redoubt {
namespace {

const Color hoverShade{1, 1, 1, 0.16f};
constexpr float pressedScale = 0.96f;

/// Applies an opacity group, and says whether anything is left to see.
bool fade(const SceneObject& object, WidgetState& state) {
    if (const auto group = object.get<OpacityGroup>()) state.opacity *= group->opacity();
    return state.opacity > 0;
}

/// Greys or sinks a control, and returns the shade of its own graphic.
Color showControlState(const SceneObject& object, WidgetState& state) {
    const auto target = object.get<PointerTarget>();
    const auto* button = dynamic_cast<const Button*>(target.get());
    if (!button) return dynamic_cast<const Dropdown*>(target.get()) && target->hovered() ? hoverShade : Color(0);
    if (!button->interactable) {
        state.greyed = true;
        return {};
    }
    if (!button->held() && !button->lit) return button->hovered() ? hoverShade : Color(0);
    WidgetFrame& frame = state.frame;
    frame.origin = frame.toScreen(frame.size * (1 - pressedScale) / 2.f);
    frame.axes *= pressedScale;
    return button->pressedShade;
}

bool isNamed(const SceneObject& object, std::string_view path) {
    if (object.name() == path) return true;
    if (!path.ends_with("/" + object.name())) return false;
    path.remove_suffix(object.name().size() + 1);
    for (auto above = object.parent(); above; above = above->parent()) {
        if (isNamed(*above, path)) return true;
    }
    return false;
}

bool isUsable(const PointerTarget& target) {
    const auto* button = dynamic_cast<const Button*>(&target);
    return button ? button->interactable : !dynamic_cast<const Blocker*>(&target);
}

} // namespace

void drawInterface(DrawList& list) {
    walkWidgets([&list](SceneObject& object, WidgetState& state) {
        if (!fade(object, state)) return false;
        const Color shade = showControlState(object, state);
        if (const auto graphic = object.get<Graphic>(); graphic && graphic->isActive() && state.isInView()) {
            Painter painter(list, state, shade);
            graphic->paint(painter);
        }
        return true;
    });
    gui().draw(list);
    list.setClip({});
}

std::optional<Vec2> pointOfControl(std::string_view name) {
    const TargetMap targets;
    for (const auto& entry : targets.entries()) {
        if (!isUsable(*entry.target) || !isNamed(entry.target->object(), name)) continue;
        if (const auto point = targets.pointOf(entry)) return point;
    }
    return {};
}

std::vector<Vec2> reachableControls() {
    const TargetMap targets;
    std::vector<Vec2> points;
    for (const auto& entry : targets.entries()) {
        if (const auto point = targets.pointOf(entry); point && isUsable(*entry.target)) points.push_back(*point);
    }
    return points;
}

std::vector<Text*> visibleTexts() {
    std::vector<Text*> texts;
    walkWidgets([&texts](SceneObject& object, WidgetState& state) {
        if (!fade(object, state)) return false;
        const auto text = object.get<Text>();
        if (text && text->isActive() && !text->text().empty() && state.isInView()) texts.push_back(text.get());
        return true;
    });
    return texts;
}

} // namespace redoubt
