#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// How one kind of explosive treats what lies within its reach.
struct Blast {
    /// When the bodies of enemies and of other things are pushed.
    enum class Manner {
        shell,   ///< Each enemy as it is hurt.
        barrel,  ///< Each enemy a moment after it is hurt, and everything else too.
        grenade, ///< Only the living, who are not thrown by their death but get a body if they have none.
    };

    float radius = 1;
    Manner manner = Manner::shell;
    float obstacleDamage = 0;
    std::string obstacleTag = "ExplosiveObstacles";
    float push = 200;
};

/// Hurts every enemy collider around a point, one after another over the next frames.
Routine areaDamage(Vec3 center, Blast blast);

/// Throws every body within the radius up and away, once for each of its colliders.
void pushBodies(Vec3 center, float radius, float force);

} // namespace redoubt
