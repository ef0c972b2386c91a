#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// What launchers and the movers of their projectiles share.
class WeaponBase : public Component {
public:
    Ref<SceneObject> Owner;
    Ref<SceneObject> Target;
    std::vector<std::string> TargetTag{"Enemy"}; ///< What can be locked on.
    /// A launcher pushes its projectiles' bodies; a mover leaves the flight to its body.
    bool RigidbodyProjectile = false;

protected:
    /// The cosine between this object's forward axis and the way to another.
    float alignmentWith(const SceneObject& other) const;
    float distanceTo(const SceneObject& other) const;
    /// The living objects with a target tag in a cone ahead, nearest first.
    std::vector<Ref<SceneObject>> targetsAhead(float leastAlignment, float range) const;
};

} // namespace redoubt
