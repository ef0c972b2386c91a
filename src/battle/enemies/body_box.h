#pragma once

#include "platform/physics/collider.h"

namespace redoubt {

/// A soldier's box collider, which shrinks while he ducks.
class BodyBox {
public:
    BodyBox() = default;
    /// Remembers the box as it is now.
    explicit BodyBox(SceneObject& soldier)
        : collider(soldier.get<BoxCollider>()),
          originalCollSize(collider->size()),
          originalCollCenter(collider->center()) {}

    Ref<BoxCollider> collider;
    Vec3 originalCollSize;
    Vec3 originalCollCenter;

    void restore() const { setHeight(originalCollSize.y, originalCollCenter.y); }
    void setHeight(float height, float centreHeight) const {
        collider->setSize({originalCollSize.x, height, originalCollSize.z});
        collider->setCenter({originalCollCenter.x, centreHeight, originalCollCenter.z});
    }
};

} // namespace redoubt
