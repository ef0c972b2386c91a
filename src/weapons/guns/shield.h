#pragma once

#include "weapons/guns/ray_gun.h"

namespace redoubt {

/// A gun carried beside a guard, which "Aim" raises in place of aiming. It cannot fire from behind the guard.
class shield final : public RayGun {
public:
    AnimationClip guardAnim, unguardAnim;

    bool takesSettings() const override { return false; }

private:
    GunTraits traits() const override { return {.autoFire = false, .ownInterludeGate = true}; }
    void pose() override;
    void act() override;
    void doguard();

    bool isguarding = false, lastguarding = false;
};

} // namespace redoubt
