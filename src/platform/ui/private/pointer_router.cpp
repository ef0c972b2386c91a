/*
 * Gives each frame's touches, mouse and keys to the widgets they concern. A TargetMap lists the
 * active targets in drawing order, and a press grips the target chosen from it. Later movement
 * goes to the gripped target wherever the pointer wanders, until release removes the grip. Each
 * update drops grips on vanished targets, then handles touches, the mouse and keys in turn, and
 * last settles whether the mouse is captured, since handlers may have changed what is active.
 */
#include "platform/ui/private/pointer_router.h"

#include <algorithm>
#include <ranges>

#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace redoubt {
namespace {

// Keys the free mouse's grip in grips_, apart from the captured mouse, which arrives as a touch.
constexpr int freeMouse = -2;
constexpr float dragThreshold = 10; // Canvas units that a press may wander before a list takes it over.
constexpr float wheelStep = 70;

Ref<DragArea> areaThatCapturesMouse(const TargetMap& targets) {
    const Ref<DragArea> area = dynamic_cast<DragArea*>(targets.at(Vec2(screen().size) / 2.f).get());
    return area && area->capturesMouse ? area : nullptr;
}

} // namespace

// Only the paths down to the targets are walked: the rest of a screen, its pictures and texts, is far larger.
TargetMap::TargetMap() {
    ObjectSet paths;
    for (const Ref<PointerTarget>& target : findAll<PointerTarget>())
        for (const SceneObject* object = &target->object(); object; object = object->parent().get())
            paths.push_back(object);
    // Targets share ancestors, and std::unique drops only neighbouring duplicates, so the list has
    // to be sorted first.
    std::ranges::sort(paths);
    paths.erase(std::ranges::unique(paths).begin(), paths.end());
    walkWidgets(
        [this](SceneObject& object, WidgetState& state) {
            if (const auto target = object.get<PointerTarget>(); target && target->isActive())
                entries_.push_back({target, state});
            return true;
        },
        &paths);
}

Ref<PointerTarget> TargetMap::at(Vec2 pixel) const {
    // What is drawn last lies on top, so the search runs backwards. Each target is checked again,
    // because handlers may have hidden or destroyed it since the map was made.
    for (const Entry& entry : entries_ | std::views::reverse) {
        if (entry.target && entry.target->isActive() && entry.state.reaches(pixel)) return entry.target;
    }
    return {};
}

std::optional<Vec2> TargetMap::pointOf(const Entry& entry) const {
    if (!entry.state.isInView()) return {};
    const Rect seen = entry.state.visibleBounds();
    // Nine points are tried, the centre first. For a visible part 100 wide from x = 20 they lie at
    // 70, 35 and 105. A target covered at all nine counts as covered.
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            Vec2 point(seen.x + x * seen.width, seen.y + y * seen.height);
            if (at(point) == entry.target) return point;
        }
    }
    return {};
}

void PointerRouter::update() {
    const TargetMap targets;
    // Gathered first, because release erases from grips_ and would upset the loop over it.
    std::vector<int> lost;
    for (const auto& [finger, grip] : grips_) {
        if (!grip.target || !grip.target->isActive()) lost.push_back(finger);
    }
    for (const int finger : lost) release(finger, {});

    for (const Touch& touch : input().touches()) {
        if (touch.finger == Touch::mouseFinger) {
            // It never lifts while one control panel gives way to another, so it takes hold whenever it has none.
            if (touch.phase != TouchPhase::Ended && !grips_.contains(touch.finger)) {
                press(touch.finger, touch.position, areaThatCapturesMouse(targets));
            }
        } else if (touch.phase == TouchPhase::Began) {
            press(touch.finger, touch.position, targets.at(touch.position));
        }
        if (touch.phase == TouchPhase::Ended) release(touch.finger, touch.position);
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary)
            hold(touch.finger, touch.position);
    }
    routeMouse(targets);
    routeKeys(targets);

    const bool capture = bool(areaThatCapturesMouse(targets));
    // The input is told only when the answer changes.
    if (std::exchange(capturing_, capture) != capture) input().capturePointer(capture);
}

void PointerRouter::routeMouse(const TargetMap& targets) {
    const Input& in = input();
    if (in.pointerCaptured() || !in.focused()) {
        hover({});
        // The free mouse has no place while captured or out of focus, so its press ends outside
        // the target.
        return release(freeMouse, {});
    }
    const Vec2 position = in.pointerPosition();
    const Ref<PointerTarget> under = targets.at(position);
    hover(in.usingTouch() ? nullptr : under);
    if (under && in.wheel() != 0) {
        if (const auto list = under->object().getInParents<ScrollView>()) list->scrollBy(-in.wheel() * wheelStep);
    }
    if (in.keyPressed(Key::MouseLeft)) {
        press(freeMouse, position, under);
    } else {
        hold(freeMouse, position);
    }
    // Checking the held state as well ends a press whose release was not seen, for instance one
    // that fell in a frame without focus. A click within one frame still gets both its down and
    // its up.
    if (in.keyReleased(Key::MouseLeft) || !in.keyHeld(Key::MouseLeft)) release(freeMouse, position);
}

void PointerRouter::routeKeys(const TargetMap& targets) {
    // One key presses one button, the uppermost: what that press uncovers does not hear the same key.
    std::vector<Ref<Button>> held, pressed;
    for (const auto& entry : targets.entries() | std::views::reverse) {
        const Ref<Button> button = dynamic_cast<Button*>(entry.target.get());
        if (!button) continue;
        if (button->heldByKey_) held.push_back(button);
        const auto sharesKey = [&](const Ref<Button>& other) { return button->key && other->key == button->key; };
        // Going from the top down, the first button to claim a key wins, and one without a
        // visible, uncovered point is passed over.
        if (button->keyWentDown() && targets.pointOf(entry) && std::ranges::none_of(pressed, sharesKey)) {
            pressed.push_back(button);
        }
    }
    for (const auto& button : held) {
        if (button) button->releaseKeyIfUp();
    }
    for (const auto& button : pressed) {
        if (!button || !button->isActive()) continue;
        // Asked before the press, after which the button may be gone.
        const bool byKey = button->key && input().keyPressed(*button->key);
        button->pressByKey();
        // What the screens read of the key later in the frame must not take a second step, such as leaving the
        // screen whose list the key has just closed.
        if (byKey) input().spendKeyPress(*button->key);
    }
}

void PointerRouter::press(int finger, Vec2 position, const Ref<PointerTarget>& target) {
    // Ending any earlier grip of this finger keeps downs and ups in pairs.
    release(finger, {});
    if (!target) return;
    grips_[finger] = {target, position, position};
    target->guarded([&] { target->pointerDown({finger, position}); });
}

void PointerRouter::hold(int finger, Vec2 position) {
    const auto found = grips_.find(finger);
    if (found == grips_.end() || !found->second.target) return;
    Grip& grip = found->second;
    PointerTarget& target = *grip.target;
    const WidgetFrame frame = frameOf(&target.object());
    // Measured from where the press began, and scaled to pixels: at a resting scale of 2 the limit
    // is 20 pixels.
    if (!target.keepsDrags() && glm::distance(position, grip.start) > dragThreshold * frame.restingScale) {
        // Pressing the list first releases the old target as outside, so a button does not take
        // the scroll for a click. The references above are stale afterwards, hence the return.
        if (const auto list = target.object().getInParents<ScrollView>()) return press(finger, position, list);
    }
    const PointerEvent event{finger, position, position - std::exchange(grip.last, position), frame.contains(position)};
    target.guarded([&] { target.pointerHeld(event); });
}

void PointerRouter::release(int finger, std::optional<Vec2> position) {
    // Taken out before the callback, so that a handler which leads back here finds no grip to
    // release twice.
    const auto held = grips_.extract(finger);
    if (!held || !held.mapped().target) return;
    const Grip& grip = held.mapped();
    PointerTarget& target = *grip.target;
    // The lookup builds a fresh map, so a widget that has come to cover the target this frame
    // makes the release fall outside. So does a missing position.
    const bool inside = position && target.isActive() && targetAt(*position) == &target;
    target.guarded([&] { target.pointerUp({finger, position.value_or(grip.last), {}, inside}); });
}

void PointerRouter::hover(const Ref<PointerTarget>& target) {
    if (hovered_) hovered_->hovered_ = false;
    hovered_ = target;
    if (hovered_) hovered_->hovered_ = true;
}

} // namespace redoubt
