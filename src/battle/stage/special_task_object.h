#pragma once

#include "platform/scene/component.h"

namespace redoubt {

/// A destructible objective. Destroying it counts toward clearing the location.
class SpecialTaskObject final : public Component {
public:
    float health = 100;

    void ApplyDamage(float damage);
};

} // namespace redoubt
