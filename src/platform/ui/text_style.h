#pragma once

#include "platform/core/math.h"

namespace redoubt {

enum class Typeface { regular, bold, condensed };

enum class Align { topLeft, top, topRight, left, centre, right, bottomLeft, bottom, bottomRight };

/// How a text is set inside its rectangle. Lengths are in the rectangle's units.
struct TextStyle {
    float size = 20;
    Color color{1, 1, 1, 1};
    Align align = Align::centre;
    Typeface face = Typeface::regular;
    bool capitals = false;
    bool wrap = false;
    bool shadow = false;
    float smallest = 0.6f; ///< The share of `size` that a text may shrink to in order to fit.
    float tracking = 0;    ///< Added between letters, as a share of the size.
};

} // namespace redoubt
