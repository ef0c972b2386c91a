#pragma once

#include "platform/scene/component.h"

namespace redoubt {

/// A zone that alerts every enemy when the player enters it.
class AlertScript final : public Component {
    void onTriggerEnter(Collider& other) override;
    void onDestroy() override;
};

} // namespace redoubt
