/*
 * Keeps notices in a queue and shows the front one as a card that slides in at the top right,
 * rests and slides out again. Posting only queues; `advance` builds the card, ages it and at the
 * end drops it with its queue entry, so the next notice starts on a later call. The overlay exists
 * just while the front notice is on show.
 */
#include "platform/host/private/notice_corner.h"

#include "platform/ui/easing.h"

namespace redoubt {

namespace {

constexpr float noticeSeconds = 6, alarmSeconds = 15, slideSeconds = 0.3f;
constexpr float width = 400, margin = 24;
/// Clear of the bars and counters that screens keep along their top.
constexpr float dropFromTop = 96;

} // namespace

void NoticeCorner::post(const Notification& notification) {
    queue_.push_back({notification.title, notification.text, notification.accent});
}

void NoticeCorner::postAlarm(std::string text) {
    queue_.push_back({"Saved game", std::move(text), rgb(0xff4444), true});
}

void NoticeCorner::show(const Notice& notice) {
    const Placement place = at(anchor::topRight, {width, -dropFromTop}, {width, notice.isAlarm ? 140 : 88});
    Image& card = Overlay::addImage(overlay_.emplace("Notice").root(), place, Overlay::paper);
    SceneObject& root = card.object();
    Overlay::addImage(root, alongLeft(6), notice.accent);
    Overlay::addText(root, alongTop(28, 10, 22), notice.title, {20, Overlay::words, Align::left, Typeface::bold});
    Text& text = Overlay::addText(root, inset(22, 8, 16, 42), notice.text,
                                  {.size = 17, .color = Overlay::words, .align = Align::topLeft, .wrap = true});
    text.translates = !notice.isAlarm;
    // The card belongs to the overlay, so it is used only until `overlay_` is reset.
    card_ = card.widget();
    age_ = 0;
}

void NoticeCorner::advance(float seconds) {
    if (queue_.empty()) return;
    if (!overlay_) show(queue_.front());
    age_ += seconds;
    const float timeLeft = (queue_.front().isAlarm ? alarmSeconds : noticeSeconds) - age_;
    // The smaller of age and time left drives both slides: 0.15 s after the start or before the
    // end gives 0.15 / 0.3 = 0.5 before easing.
    card_->position.x = lerp(width, -margin, eased(Ease::outQuad, clamp01(std::min(age_, timeLeft) / slideSeconds)));
    if (timeLeft > 0) return;
    overlay_.reset();
    queue_.pop_front();
}

} // namespace redoubt
