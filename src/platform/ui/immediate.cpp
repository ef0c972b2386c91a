/*
 * Records what the hooks ask for as strokes, already placed in pixels, and draws them later in one
 * go. Each update empties the strokes and refreshes the pointer, which buttons and scroll views
 * then read at the moment they are called. The current space, shift and clip are shared state that
 * applies to the calls made after they are set, so the order of calls matters.
 */
#include "platform/ui/immediate.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/runtime.h"
#include "platform/ui/localisation.h"
#include "platform/ui/private/painter.h"

namespace redoubt {

// The space that was current is kept and put back at the end, so scopes can nest if they end in
// reverse order.
ImmediateUi::Scope::Scope(const Space& space) : before_(std::exchange(gui().space_, space)) {}

ImmediateUi::Scope::~Scope() {
    gui().space_ = before_;
}

void ImmediateUi::picture(const Rect& box, const Picture& picture, Color tint) {
    strokes_.push_back({frameFor(box), clip_, space_.depth, picture, tint});
}

void ImmediateUi::label(const Rect& box, std::string_view text, const GuiStyle& style) {
    if (style.background) picture(box, style.background);
    if (text.empty()) return;
    strokes_.push_back({frameFor(box), clip_, space_.depth, {}, style.text.color, std::string(text), style.text});
}

bool ImmediateUi::button(const Rect& box, std::string_view text, const GuiStyle& style) {
    // The press must have begun in this box as well, so a drag that comes in from elsewhere does
    // not click.
    const bool under = reaches(box, pointer_.start) && reaches(box, pointer_.position);
    if (style.background) picture(box, style.background, {Vec3(under && pointer_.down ? 0.75f : 1), 1});
    // Passes on the text style alone; with the whole style, label would draw the background again
    // over the darkened one.
    label(box, text, {style.text});
    // One click presses one button, though the first may uncover another in the same place.
    return under && std::exchange(pointer_.cameUp, false);
}

Vec2 ImmediateUi::beginScrollView(const Rect& view, Vec2 scroll, const Rect& content) {
    constexpr float wheelStep = 48;
    // Taken before clip_ and shift_ change below, so the view itself is not moved by its own
    // scrolling.
    const WidgetFrame frame = frameFor(view);
    if (frame.contains(pointer_.position)) scroll.y -= input().wheel() * wheelStep;
    // The pointer counts y upwards and the scroll counts it downwards, so the content follows the
    // finger: at scale 1, moving up 30 pixels adds 30 to scroll.y.
    if (pointer_.down && frame.contains(pointer_.start))
        scroll += glm::inverse(frame.axes) * pointer_.delta * Vec2(-1, 1);
    // Content 500 high in a view 200 high scrolls from 0 to 300; content smaller than the view
    // stays at 0.
    scroll = glm::clamp(scroll, Vec2(0), glm::max(Vec2(content.width, content.height) - frame.size, 0.f));
    clip_ = frame.bounds();
    shift_ = Vec2(view.x - content.x, view.y - content.y) - scroll;
    return scroll;
}

void ImmediateUi::endScrollView() {
    clip_.reset();
    shift_ = {};
}

std::vector<std::string> ImmediateUi::texts() const {
    std::vector<std::string> texts;
    for (const Stroke& stroke : strokes_) {
        if (!stroke.picture) texts.push_back(stroke.text);
    }
    return texts;
}

void ImmediateUi::draw(DrawList& list) const {
    std::vector<const Stroke*> order;
    for (const Stroke& stroke : strokes_) order.push_back(&stroke);
    // Higher depths come first and so end up underneath. The sort must be stable, because strokes
    // of equal depth rely on the order of the calls.
    std::ranges::stable_sort(order, std::greater(), &Stroke::depth);
    for (const Stroke* stroke : order) {
        const WidgetState state{stroke->frame, stroke->clip};
        if (!state.isInView()) continue;
        Painter painter(list, state);
        if (stroke->picture) {
            painter.quad(*stroke->picture, painter.area(), wholePicture, stroke->tint);
            continue;
        }
        const std::string words = localisation().translate(stroke->text);
        painter.text(layOutText(words, stroke->style, state.frame.size, localisation().language()), stroke->tint,
                     stroke->style.shadow);
    }
}

void ImmediateUi::update() {
    strokes_.clear();
    // Drops a clip and shift that a scroll view left open, which would otherwise move this frame's
    // boxes.
    endScrollView();

    const Input& in = input();
    Vec2 position = in.pointerPosition();
    // If the button is released and pressed again within one frame, it is both held and released.
    // Counting that as up for this frame lets cameUp report the click; the new press starts in the
    // next.
    bool down =
        !in.pointerCaptured() && in.keyHeld(Key::MouseLeft) && !(pointer_.down && in.keyReleased(Key::MouseLeft));
    const auto touch =
        std::ranges::find_if(in.touches(), [](const Touch& t) { return t.finger != Touch::mouseFinger; });
    if (touch != in.touches().end()) {
        position = touch->position;
        down = touch->phase != TouchPhase::Ended;
    }
    // A new press starts with no delta, or the jump from the last position, perhaps of another
    // finger, would scroll the view.
    const bool wentDown = down && !pointer_.down;
    pointer_ = {wentDown ? position : pointer_.start, position, wentDown ? Vec2(0) : position - pointer_.position, down,
                pointer_.down && !down};
}

WidgetFrame ImmediateUi::frameFor(const Rect& box) const {
    const Vec2 pixels(screen().size);
    const Vec2 scale = pixels / space_.virtualScreen.value_or(pixels);
    // Turns the top-left count into a bottom-left one: on a screen 800 pixels high at scale 1, a
    // box with y 100 and height 50 has its lower edge at 150 from the top, so its origin is at
    // 650.
    const Vec2 bottomLeft = (Vec2(box.x, box.y + box.height) + shift_) * scale;
    return {{box.width, box.height}, {bottomLeft.x, pixels.y - bottomLeft.y}, {scale.x, 0, 0, scale.y}, scale.y};
}

bool ImmediateUi::reaches(const Rect& box, Vec2 pixel) const {
    return WidgetState{frameFor(box), clip_}.reaches(pixel);
}

ImmediateUi& gui() {
    return perRun<ImmediateUi>();
}

} // namespace redoubt
