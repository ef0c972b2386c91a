#pragma once

#include "battle/enemies/common_enemy_behaviour.h"

namespace redoubt {

class PathMover;

/// A tank, helicopter or humvee. It follows its path to a stop point, and fires from the alert on.
class DestructionVehicle final : public CommonEnemyBehaviour {
public:
    enum class enemyType { tank, heli, humvee };

    static constexpr float wreckSeconds = 5.3f;

    std::vector<int> stopPoint{2, 4};
    /// The part that tracks the player. A tank's is held with its forward axis up and its up axis backward.
    Ref<SceneObject> nozzle;
    bool canFind = false; ///< The attack has begun.
    bool gameOver = false;
    Ref<SceneObject> leftEffect, rightEffect, centerEffect;
    int pathIndex = -1;
    Ref<PathMover> enemyMovement;
    bool lookPlayer = false;
    enemyType selectedType = enemyType::heli;

    void setInitials(const EnemyMeta& meta, int pathIndexRef);
    void StartMoving();
    void reachedAtPoint(int point);
    void GameRetried();
    void gotHitAtBase();
    void DiedAtBase();

private:
    void onAlive() override;
    void onActivate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;
    void onDeactivate() override;

    void startEngine();
    void aimNozzle();
    void DoAttack();
    void shootViaMachine();
};

} // namespace redoubt
