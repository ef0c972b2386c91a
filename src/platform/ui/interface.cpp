/*
 * Draws the widget tree, and answers questions about what is on show: where controls can be
 * pressed, which texts are seen and what faults they have. Drawing and both text queries walk the
 * tree with fade and the same view test, so that the answers match the picture. The control
 * queries build a TargetMap for each call instead. Pressed controls sink for drawing alone, so
 * texts are checked against frames at rest.
 */
#include "platform/ui/interface.h"

#include <ranges>

#include "platform/core/format.h"
#include "platform/render/draw_list.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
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
    // Groups multiply: 0.5 within 0.5 leaves 0.25. The callers stop at an object once nothing is
    // left.
    if (const auto group = object.get<OpacityGroup>()) state.opacity *= group->opacity();
    return state.opacity > 0;
}

/// Greys or sinks a control, and returns the shade of its own graphic.
Color showControlState(const SceneObject& object, WidgetState& state) {
    const auto target = object.get<PointerTarget>();
    // Stays null when there is no target or it is another kind, and then only a hovered dropdown
    // gets a shade.
    const auto* button = dynamic_cast<const Button*>(target.get());
    if (!button) return dynamic_cast<const Dropdown*>(target.get()) && target->hovered() ? hoverShade : Color(0);
    if (!button->interactable) {
        state.greyed = true;
        return {};
    }
    if (!button->held() && !button->lit) return button->hovered() ? hoverShade : Color(0);
    WidgetFrame& frame = state.frame;
    // Moves the origin in by 2% of the size, so that the control shrinks about its middle: a width
    // of 100 loses 2 units on each side. This must come before the axes are scaled, since toScreen
    // uses them.
    frame.origin = frame.toScreen(frame.size * (1 - pressedScale) / 2.f);
    frame.axes *= pressedScale;
    return button->pressedShade;
}

// Matches a path from its end. For "Menu/Play", an object called Play passes the suffix test,
// "Menu" remains, and any object above it may match that, not just the direct parent. With more
// parts the search repeats from each match, so a repeated name higher up does not end it early.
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
    // A greyed button cannot be used, and neither can a Blocker; other targets, dropdowns among
    // them, can.
    const auto* button = dynamic_cast<const Button*>(&target);
    return button ? button->interactable : !dynamic_cast<const Blocker*>(&target);
}

bool leavesScreen(const Rect& area) {
    constexpr float slack = 1;
    return area.x < -slack || area.y < -slack || area.x + area.width > screen().size.x + slack ||
           area.y + area.height > screen().size.y + slack;
}

/// Leaves out the room above the capitals and below the baseline that every line keeps.
Rect ink(Rect area, const Text& text, const WidgetFrame& frame) {
    constexpr float spare = 0.15f;
    // Text drawn at size 20 on a frame of scale 2 loses 0.15 * 20 * 2 = 6 pixels at the top and as
    // many at the bottom.
    const float trim = spare * text.drawnSize() * frame.restingScale;
    return {area.x, area.y + trim, area.width, area.height - 2 * trim};
}

bool within(const Rect& inner, const Rect& outer, float pad) {
    return inner.x >= outer.x + pad && inner.y >= outer.y + pad &&
           inner.x + inner.width <= outer.x + outer.width - pad &&
           inner.y + inner.height <= outer.y + outer.height - pad;
}

} // namespace

void drawInterface(DrawList& list) {
    walkWidgets([&list](SceneObject& object, WidgetState& state) {
        if (!fade(object, state)) return false;
        const Color shade = showControlState(object, state);
        // A missing, disabled or unseen graphic is skipped, but the walk still returns true,
        // because the object's children may have something to show.
        if (const auto graphic = object.get<Graphic>(); graphic && graphic->isActive() && state.isInView()) {
            Painter painter(list, state, shade);
            graphic->paint(painter);
        }
        return true;
    });
    gui().draw(list);
    // Clears the clip that the last widget or stroke may have left, so that it does not cut what
    // is added to the list afterwards.
    list.setClip({});
}

std::optional<Vec2> pointOfControl(std::string_view name) {
    const TargetMap targets;
    for (const auto& entry : targets.entries()) {
        if (!isUsable(*entry.target) || !isNamed(entry.target->object(), name)) continue;
        // Names may repeat, so a match that has no free point does not end the search.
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

// Relies on the walk going in drawing order: when a text is reached, shapes holds what was painted
// under it on the same canvas, its own object's image included.
std::vector<std::string> textFaults(float smallestShare) {
    constexpr float padUnits = 4; // Words that come nearer seem to touch the edge.
    std::vector<std::string> faults;
    // The shapes drawn so far on this canvas, the uppermost last, and whether each is framed. Words on an unframed
    // picture, such as a badge or a backdrop over the screen, are not held to the edges of what lies under that.
    std::vector<std::pair<Rect, bool>> shapes;
    walkWidgets([&](SceneObject& object, WidgetState& state) {
        if (!fade(object, state)) return false;
        if (object.get<Canvas>()) shapes.clear();
        if (!state.isInView()) return true;
        constexpr float faint = 0.3f;
        // An image too faint to look like a plate is left out: a colour alpha of 0.5 at opacity
        // 0.5 gives 0.25, which is below the limit.
        if (const auto image = object.get<Image>();
            image && image->isActive() && image->color.a * state.opacity > faint)
            shapes.emplace_back(state.visibleBounds(), image->cornerSize > 0);
        const auto text = object.get<Text>();
        if (!text || !text->isActive() || text->text().empty()) return true;

        const Rect area = text->drawnArea();
        // Inside a Clip, words may well run past the edge while scrolling, so both edge tests are
        // skipped for them.
        const bool clipped = bool(object.getInParents<Clip>());
        // Searched from the last shape back, so the uppermost one under the middle of the words
        // decides, even when a framed one lies deeper.
        const auto under = std::ranges::find_if(shapes | std::views::reverse,
                                                [&](const auto& shape) { return shape.first.contains(area.centre()); });
        const bool onFrame = under != shapes.rend() && under->second;
        // The first fault that holds is the one reported, so a text gets one line at most. The
        // 0.01 absorbs rounding: at size 20 and a share of 0.8, a drawn size of exactly 16 passes.
        const char* fault =
            text->lacksPhrase()                                              ? "has no phrase"
            : text->lacksGlyph()                                             ? "lacks a glyph"
            : text->overflows()                                              ? "does not fit its place"
            : text->drawnSize() < text->style().size * smallestShare - 0.01f ? "shrinks too far to fit"
            : !clipped && leavesScreen(area)                                 ? "leaves the screen"
            : !clipped && onFrame &&
                    !within(ink(area, *text, state.frame), under->first, padUnits * state.frame.restingScale)
                ? "crosses the edge of its plate"
                : nullptr;
        if (fault)
            faults.push_back(format("\"{}\" {} ({:.0f}, {:.0f}, {:.0f} x {:.0f} px)", text->shownText(), fault, area.x,
                                    area.y, area.width, area.height));
        return true;
    });
    return faults;
}

} // namespace redoubt
