#pragma once

#include "weapons/guns/gun.h"

namespace redoubt {

/// Sets the rate of every particle system on or below an object.
void setEmission(const SceneObject& effect, float perSecond);

/// Burns for as long as the trigger is pulled. Its clip is its tank.
class flamethrower final : public Gun {
public:
    Ref<SceneObject> flames, flamelight;

private:
    GunTraits traits() const override { return {.zoomSlider = false}; }
    void measureClip() override {}
    bool managesCrosshair() const override { return false; }
    void startInterludes() override;
    void act() override;
    /// One frame of flame.
    void shoot() override;
    void abandon() override;
    bool isBusy() const override { return false; }

    void extinguish();

    bool burning_ = false;
    float fuelOwed_ = 0; ///< What has been burnt of the next whole unit.
};

/// On a flame's particles: each one that touches something hurts it.
class flamedamage final : public Component {
public:
    float damage = 5; ///< Of each flame that touches something.

private:
    void onParticleCollision(SceneObject& touched) override { touched.sendUp("Damage", damage); }
};

} // namespace redoubt
