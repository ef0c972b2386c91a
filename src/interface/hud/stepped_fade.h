#pragma once

#include "platform/ui/widget.h"

namespace redoubt {

/// Changes the opacity by `step` and waits `interval`, over and over, until it has reached 1 or, going down, 0.
Routine fadeInSteps(Ref<OpacityGroup> group, float step, float interval);

} // namespace redoubt
