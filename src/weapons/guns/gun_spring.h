#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

/// Makes the held weapon swing behind the view as that turns.
class gunSpring final : public Component {
public:
    Ref<SceneObject> yrotator, xrotator; ///< Whose yaw and whose pitch it follows.
    float rotateamount = 10;
    float speed = 1;
    float VelocityThreshold = 0.01f, PositionThreshold = 0.01f;

private:
    struct Axis {
        float lastAngle = 0;
        float position = 0;
        float velocity = 0;
    };

    void onFirstFrame() override { startRotation = object().localAngles(); }
    void onFrame() override;
    float swing(Axis& axis, float angle) const;

    Vec3 startRotation;
    Axis yaw_, pitch_;
};

} // namespace redoubt
