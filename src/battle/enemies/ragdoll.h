#pragma once

#include "platform/scene/component.h"

namespace redoubt {

/// Keeps a soldier's limbs with his animation while he lives, and hands them to physics when he dies. Their bodies,
/// joints and colliders may be left disabled until then, and so cost nothing.
class QZRagdollController final : public Component {
public:
    void EnableRagdoll();

private:
    void onAlive() override;
};

} // namespace redoubt
