#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace redoubt {

/// A grenadier's grenade. It is tossed straight up and drawn toward its target, which together make an arc.
class GernadeAI final : public Component {
public:
    float lifeTime = 3;
    float range = 5;
    Template effect;
    float damage = 3;
    Vec3 target;

    void setTarget(Vec3 t) { target = t - worldForward; }
    /// The blast.
    void Damage();

private:
    void onAlive() override;
    void onFrame() override;
    void onMessage(const Message& message) override { message.answer("Damage", *this, &GernadeAI::Damage); }

    bool destroyed_ = false;
};

} // namespace redoubt
