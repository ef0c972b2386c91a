#pragma once

#include "battle/enemies/body_box.h"
#include "battle/enemies/common_enemy_behaviour.h"

namespace redoubt {

class EnemyAnimationController;
class PathMover;

/// A foot soldier. He walks his path until the alert, then fires in spells, from his stop points or where he stands,
/// and grows more dangerous the longer he lives.
class EnemySoldier final : public CommonEnemyBehaviour {
public:
    /// Values of `typeId`. From 1 to `lastRifleType` he fires bursts of pooled bullets.
    static constexpr int lastRifleType = 3;
    static constexpr int heavyType = 4;
    static constexpr int grenadierType = 5;
    static constexpr float corpseSeconds = 4;

    /// The wave entry that he was made from; -1 for the first wave and for a placed soldier.
    int pathIndex = -1;
    std::vector<int> stopPoint{2, 4};
    float fireTime = 0; ///< When the last spell of firing began.
    Ref<PathMover> enemyMovement;
    bool gameOver = false;
    Ref<EnemyAnimationController> enemyAnimator;
    float startTime = 0; ///< When `damage` last grew.
    bool isFirstReached = false;
    float damageFactor = 1;
    std::vector<Ref<SceneObject>> breakingParts;
    int lastPoint = 0;
    float alertTime = 0;
    bool onceAlerted = false;

    void setInitials(const EnemyMeta& meta, int pathIndexRef);
    void StartWalking();
    void reachedAtPoint(int point);
    void Alerted();
    void GameRetried();

    void ThrowGernade();
    void ReduceHideCollider();
    void gotHitAtBase();
    void DiedAtBase();

private:
    void onAlive() override;
    void onActivate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onMessage(const Message& message) override;
    void onDeactivate() override;

    void changeWalkTorunning();
    void runOn();
    void standStill();
    void facePlayer();
    void HideOrRun();

    void checkToFire();
    void openFireAtStop();
    void fireBursts();
    void endSpellAfter(float delay);
    void fire();
    Routine fireBurst();
    void shoot(Vec3 target, Vec3 spread);
    void playFireSound();
    void GernadeFire();

    void collapse();
    void dropLooseParts();
    void decrementWithDelay();

    bool isRifleman() const { return typeId >= 1 && typeId <= lastRifleType; }

    BodyBox box_;
};

} // namespace redoubt
