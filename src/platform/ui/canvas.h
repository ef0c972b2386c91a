#pragma once

#include <optional>

#include "platform/ui/widget.h"

namespace redoubt {

/// The root of a tree of widgets. It covers the screen and is never less than 1280 x 720 units: on a screen of
/// another shape it is wider or taller.
class Canvas : public Component {
public:
    int order = 0; ///< A higher one draws later and is pressed first.

    explicit Canvas(int order = 0);

    /// Empty while there is nothing to see.
    virtual std::optional<WidgetFrame> frame() const { return screenFrame(); }
    static WidgetFrame screenFrame();
};

/// A canvas of no size that floats at its object's place in the world, as the main camera sees it, under all others.
/// It shrinks with distance, but only so far that it can still be read.
class FloatingCanvas final : public Canvas {
public:
    FloatingCanvas() : Canvas(-100) {}

    std::optional<WidgetFrame> frame() const override;
};

} // namespace redoubt
