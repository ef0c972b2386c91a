#pragma once

#include <optional>

#include "weapons/launchers/weapon_base.h"

namespace redoubt {

/// Drives a projectile's body, faster and faster up to a limit.
class ProjectileMover : public WeaponBase {
public:
    float Speed = 80;
    float SpeedMax = 80;
    float SpeedMult = 1; ///< Gained each second.
    bool IsPooled = false;

protected:
    void onActivate() override;
    void speedUp();

private:
    std::optional<float> launchSpeed_;
};

/// Flies straight.
class MoverBullet final : public ProjectileMover {
public:
    int Lifetime = 0; ///< Seconds, unless it is pooled.

private:
    void onAlive() override;
    void onStep() override;
};

/// Wobbles, and homes on a target. Its `Speed` is multiplied by the step, so 50 is one metre a second.
class MoverMissile final : public ProjectileMover {
public:
    float Damping = 3; ///< How sharply it turns.
    Vec3 Noise{20};
    float TargetLockDirection = 0.5f; ///< The least cosine at which it takes or keeps a target.
    int DistanceLock = 70;
    int DurationLock = 40; ///< Frames before it looks for one.
    bool Seeker = false;
    float LifeTime = 5;

private:
    void onAlive() override;
    void onActivate() override;
    void onStep() override;
    void onFrame() override;

    int timetorock = 0;
    float timeCount = 0;
};

} // namespace redoubt
