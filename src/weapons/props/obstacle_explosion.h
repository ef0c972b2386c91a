#pragma once

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace redoubt {

class CommonEnemyBehaviour;

/// Something that bullets and blasts destroy, and that may take the enemies around with it.
class ObstacleExplosion final : public Component {
public:
    float health = 100;
    float ExplosionRadius = 15;
    bool destroyed = false;
    bool Explosive = false;
    Template particleEffect;

    void setDamage(float value);
    void ShowEffect();
    static Routine killEnemy(Ref<CommonEnemyBehaviour> enemy);

private:
    Routine blast();
};

} // namespace redoubt
