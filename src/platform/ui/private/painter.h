#pragma once

#include <array>

#include "platform/ui/private/text_layout.h"
#include "platform/ui/private/widget_tree.h"

namespace redoubt {

class DrawList;

constexpr Rect wholePicture{0, 0, 1, 1};

/// Draws in one widget's own units, from its bottom left corner.
class Painter {
public:
    /// `shade` is mixed into every colour by its opacity.
    Painter(DrawList& list, const WidgetState& state, Color shade = {});

    Rect area() const { return {0, 0, state_.frame.size.x, state_.frame.size.y}; }

    /// `uv` counts from the picture's top left.
    void quad(const Picture& picture, const Rect& area, const Rect& uv, Color color);
    /// A part of a picture that is stretched over `area`. The corners are shares of that, y up.
    void triangle(const Picture& picture, const Rect& area, const std::array<Vec2, 3>& corners, Color color);
    void text(const TextLayout& layout, Color color, bool shadow);

private:
    Color finish(Color color) const;
    void glyphs(const TextLayout& layout, Color color, bool asShadow);
    void emit(const Picture& picture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color);

    DrawList& list_;
    const WidgetState& state_;
    Color shade_;
};

} // namespace redoubt
