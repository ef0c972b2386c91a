#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/system.h"
#include "platform/ui/text_style.h"
#include "platform/ui/widget.h"

namespace redoubt {

class DrawList;

/// How a label, a box or a button looks.
struct GuiStyle {
    TextStyle text{.size = 14, .align = Align::topLeft, .smallest = 1};
    Picture background;
};

/// What `onGui` hooks draw with, for one frame and over all widgets. The hooks run with or without a window.
/// Unlike everywhere else, rectangles count from the top left of the screen.
class ImmediateUi final : System {
public:
    struct Space {
        std::optional<Vec2> virtualScreen; ///< Stretched over the real one. Without it, units are pixels.
        int depth = 0;                     ///< A lower one draws on top.
    };

    /// Draws in another space for as long as it exists.
    class Scope {
    public:
        explicit Scope(const Space& space);
        Scope(const Scope&) = delete;
        ~Scope();

    private:
        Space before_;
    };

    ImmediateUi() : System(Phase::widgets) {}

    void picture(const Rect& box, const Picture& picture, Color tint = {1, 1, 1, 1});
    /// With a background in the style, this is a box.
    void label(const Rect& box, std::string_view text, const GuiStyle& style = {});
    /// True in the frame in which it is clicked.
    bool button(const Rect& box, std::string_view text, const GuiStyle& style = {});

    /// Until `endScrollView`, boxes lie in `content` and are seen through `view`. Returns the new scroll position.
    Vec2 beginScrollView(const Rect& view, Vec2 scroll, const Rect& content);
    void endScrollView();

    /// This frame's labels and button texts, in English.
    std::vector<std::string> texts() const;
    void draw(DrawList& list) const;

private:
    struct Stroke {
        WidgetFrame frame;
        std::optional<Rect> clip;
        int depth;
        std::optional<Picture> picture;
        Color tint;
        std::string text;
        TextStyle style;
    };

    /// The first finger, or else the mouse.
    struct Pointer {
        Vec2 start{0}, position{0}, delta{0};
        bool down = false;
        bool cameUp = false;
    };

    void update() override;
    WidgetFrame frameFor(const Rect& box) const;
    bool reaches(const Rect& box, Vec2 pixel) const;

    std::vector<Stroke> strokes_;
    Pointer pointer_;
    Space space_;
    Vec2 shift_{0};
    std::optional<Rect> clip_;
};

ImmediateUi& gui();

} // namespace redoubt
