#pragma once

#include <optional>
#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// Something that must be destroyed to win, or to stay alive.
struct Foe {
    enum class Kind { soldier, machine, objective, beast };

    Ref<SceneObject> object;
    Kind kind;
    float health;

    /// The point nearest its middle that a shot from `eye` would reach.
    std::optional<Vec3> exposedFrom(Vec3 eye) const;
};

/// Nearest first.
std::vector<Foe> foesAround(Vec3 point);

} // namespace redoubt
