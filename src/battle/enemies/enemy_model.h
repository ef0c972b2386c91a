#pragma once

#include <string>

#include "foundation/catalogue/model_meta.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

struct EnemyMeta;

/// What every enemy has: its tuning, its pattern of moving and firing, and what it is doing now.
class EnemyModel : public Component {
public:
    /// The first two stand still; the rest follow a path.
    enum class Behaviour {
        idle,
        idleAndContinuousFire,
        moving,
        moveAndHide,
        moveFireMove,
        stopAndFireContinuous,
        fireAndHideLeft,
        fireAndHideRight,
        stopAndFireOnAlert,
    };
    enum class State { idle, walking, running, firing, hiding, dead };

    std::string modelId;
    std::string prefabName;
    float speed = 0;
    float hitFactor = 0;
    float fireRate = 0; ///< Seconds between two bursts.
    EnemyModelMeta refModelMeta;
    int enemyId = 0;
    int typeId = 0;
    int behaviourId = 0;
    float health = 0;
    float targetHealth = 100;
    float startingHealth = 0;
    int bulletBurst = 3;
    float damage = 0;
    float attackTime = 0; ///< Seconds that one spell of firing lasts.
    float delayTime = 0;  ///< Seconds from the start of one spell to the next.
    Behaviour enemyBehaviour = Behaviour::idle;
    State enemyState = State::idle;

    void setModelFromParams(const EnemyModelMeta* meta);

protected:
    void setModelId(const std::string& id);
    void takeTuning(const EnemyMeta& meta);
    void becomeIdle();
    bool standsStill() const { return enemyBehaviour < Behaviour::moving; }
    bool hasDied() const { return enemyState == State::dead; }
};

} // namespace redoubt
