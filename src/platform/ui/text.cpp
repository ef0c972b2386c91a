/*
 * Translates and lays out words on demand and keeps the result in `setting_`. The getters and
 * `paint` go through `setting`, which redoes only what is out of date, while the setters just drop
 * the cache. Getters and painting share one layout as long as they ask for the same box size.
 */
#include "platform/ui/text.h"

#include "platform/ui/localisation.h"
#include "platform/ui/private/painter.h"

namespace redoubt {

/// The words as last translated and laid out.
struct Text::Setting {
    unsigned revision;
    std::string language;
    std::string words;
    bool lacksPhrase;
    std::optional<Vec2> box;
    TextLayout layout;
};

Text::Text(std::string text, const TextStyle& style) : text_(std::move(text)) {
    setStyle(style);
}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (text == text_ && !alreadyTranslated_) return;
    text_ = std::move(text);
    alreadyTranslated_ = false;
    setting_.reset();
}

void Text::setTranslatedText(std::string text) {
    text_ = std::move(text);
    alreadyTranslated_ = true;
    setting_.reset();
}

void Text::setStyle(const TextStyle& style) {
    style_ = style;
    // `paint` takes this field and not `style_.color`, so a later change of `color` needs no new
    // layout.
    color = style.color;
    setting_.reset();
}

// The reference holds only until the setting is next dropped or rebuilt, for instance by
// `setText`.
const std::string& Text::shownText() const {
    return setting(widget().extent()).words;
}

Vec2 Text::extent() const {
    return setting(widget().extent()).layout.extent;
}

bool Text::overflows() const {
    return setting(widget().extent()).layout.overflows;
}

float Text::drawnSize() const {
    return setting(widget().extent()).layout.size;
}

Rect Text::drawnArea() const {
    const WidgetFrame frame = widget().frame();
    const Vec2 box = frame.size, words = setting(box).layout.extent;
    // Splits the alignment into column and row: `bottomRight` is 8, so 8 % 3 and 8 / 3 are both 2
    // and both shares 1, which puts the corner at the right and at y = 0.
    const Vec2 share(float(int(style_.align) % 3) / 2, float(int(style_.align) / 3) / 2);
    // Alignment runs from the top down, and the frame's y from the bottom up.
    const Vec2 corner((box.x - words.x) * share.x, (box.y - words.y) * (1 - share.y));
    WidgetFrame area = frame;
    area.origin = frame.toScreen(corner);
    area.size = words;
    return area.bounds();
}

bool Text::lacksGlyph() const {
    return setting(widget().extent()).layout.lacksGlyph;
}

bool Text::lacksPhrase() const {
    return setting(widget().extent()).lacksPhrase;
}

void Text::paint(Painter& painter) const {
    if (text_.empty()) return;
    const Rect area = painter.area();
    painter.text(setting({area.width, area.height}).layout, color, style_.shadow);
}

void Text::onActivate() {
    // Also picks up a change of `translates`, which does not clear the setting by itself.
    setting_.reset();
}

const Text::Setting& Text::setting(Vec2 box) const {
    const Localisation& phrases = localisation();
    if (!setting_ || setting_->revision != phrases.revision()) {
        const auto words = translates && !alreadyTranslated_ ? phrases.find(text_) : text_;
        // Without a phrase the untranslated text is shown and `lacksPhrase` set. `box` stays
        // empty, which differs from every size, so the layout below always follows.
        setting_ = std::make_unique<Setting>(phrases.revision(), phrases.language(), words.value_or(text_), !words);
    }
    if (setting_->box != box) {
        setting_->box = box;
        setting_->layout = layOutText(setting_->words, style_, box, setting_->language);
    }
    return *setting_;
}

} // namespace redoubt
