#pragma once

#include <memory>
#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/text_style.h"

namespace redoubt {

/// Words in a widget. The code always sets and reads English; the player sees it in the current language.
class Text final : public Graphic {
public:
    bool translates = true; ///< Off for names and keys.

    /// The style's colour becomes `color`.
    explicit Text(std::string text = "", const TextStyle& style = {});
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setText(int number) { setText(std::to_string(number)); }
    /// As `setText`, for words that are in the player's language already.
    void setTranslatedText(std::string text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// What the player reads.
    const std::string& shownText() const;
    /// The room that the words take up, in canvas units.
    Vec2 extent() const;
    /// Whether the words leave the rectangle even at their smallest size.
    bool overflows() const;
    /// The size that the words are set at, after shrinking to fit.
    float drawnSize() const;
    /// Where the words lie on the screen, in pixels.
    Rect drawnArea() const;
    bool lacksGlyph() const;
    bool lacksPhrase() const;

    void paint(Painter& painter) const override;

private:
    struct Setting;

    void onActivate() override;
    const Setting& setting(Vec2 box) const;

    std::string text_;
    TextStyle style_;
    bool alreadyTranslated_ = false;
    mutable std::unique_ptr<Setting> setting_;
};

} // namespace redoubt
