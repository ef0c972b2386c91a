#pragma once

#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace redoubt {

class SceneObject;
class WaypointPath;

/// Where one enemy of a wave appears, the way that it takes, and how it fights.
struct EnemyMeta {
    Ref<WaypointPath> path;
    Ref<SceneObject> enemyTransform;
    float speed = 2;
    std::vector<int> stopPoint{2, 4};
    float attackTime = 2;
    /// Enemy, type and behaviour, such as "1_2_5". The first two choose the template.
    std::string modelId;
    int health = 0;
    int bulletBurst = 3;
    float damage = 1;
    float fireRate = 2;
    float delayTime = 8;
};

} // namespace redoubt
