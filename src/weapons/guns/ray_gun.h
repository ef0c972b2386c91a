#pragma once

#include "weapons/guns/gun.h"

namespace redoubt {

class raycastfire;

/// A gun whose shots are rays.
class RayGun : public Gun {
public:
    Ref<raycastfire> weaponfirer;
    int projectilecount = 1;
    float inaccuracy = 0.02f;
    float spreadNormal = 0.08f;
    float spreadAim = 0.02f;
    float force = 500;
    Ref<ParticleSystem> tracers;

protected:
    /// The flash, the rays, the sound and the clip of one shot.
    void discharge(float clipSpeed, float pitchRange = 0.1f);

    void shoot() override;
    bool isTriggerPulled() const override;
    void draw() override;
    void pose() override;
};

/// The plain magazine gun: pistols and rifles.
class genericShooter final : public RayGun {};

} // namespace redoubt
