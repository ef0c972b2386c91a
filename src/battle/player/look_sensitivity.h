#pragma once

#include "platform/scene/component.h"

namespace redoubt {

/// Scales the walker's look axes by the sensitivity setting, whether a mouse or a finger feeds them.
class LookSensitivity final : public Component {
    void onFrame() override;
    float tiltScale() const;
};

} // namespace redoubt
