#pragma once

#include "platform/ui/widget.h"

namespace redoubt {

class Painter;

/// What a widget shows, one to an object. A disabled one is not drawn.
class Graphic : public WidgetPart {
public:
    Color color{1, 1, 1, 1};

    virtual void paint(Painter& painter) const = 0;
};

} // namespace redoubt
