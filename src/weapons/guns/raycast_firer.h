#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/template.h"

namespace redoubt {

class Image;

/// Casts the rays of the player's guns and blades along its forward axis, and watches what the aim rests on.
class raycastfire final : public Component {
public:
    // The weapon in hand writes these.
    float force = 500;
    float damage = 50;
    float range = 100;
    int projectilecount = 1;
    float inaccuracy = 0.1f; ///< The furthest a ray strays, sideways and up, for each metre forward.

    /// What every blade does, and every gun's melee interlude.
    struct Strike {
        float damage = 50;
        float reach = 3;     ///< In metres.
        float spread = 0.1f; ///< As `inaccuracy`.
        float push = 500;
    } strike;

    LayerMask mask = allLayers;
    Template impactnormal, impactconcrete, impactwood, impactblood, impactwater, impactmetal, impactglass;
    Template impactmelee, impactnodecal;
    Ref<Image> aim; ///< The crosshair.

    bool autoFire = true;
    bool rayCastFirerAutoFireAim = false; ///< Guns take this for a pulled trigger.
    bool isAimOnTarget = false;

    void fire();
    /// Hurts props, not enemies.
    void fireMelee();
    /// Alerts the battle at the first shot.
    void Fired();
    void AutoFirePressed() { autoFire = !autoFire; }

private:
    void onFrame() override;

    std::optional<RayHit> castAndPush(float spread, float length, float push);
    void markSurface(const RayHit& hit);

    bool firstFired = false;
};

/// Deals the hit of a bullet that found its own target.
class RaycastBulletHandler final : public Component {
public:
    Template bulletHitEffect; ///< May be empty.

    void InitBullet(const RayHit& hit, float damage);
    void ApplyEffect(const RayHit& hit);

private:
    void placeHitEffect(const RayHit& hit);
};

/// Tells the running battle, if there is one and it is still quiet, that the player has opened fire.
void alertBattle();

} // namespace redoubt
