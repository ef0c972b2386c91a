#pragma once

#include <map>
#include <optional>

#include "weapons/projectiles/damage_base.h"

namespace redoubt {

/// The harm done by a projectile from the pool. It answers its first contact, and goes back within four seconds.
class Damage_Tps final : public BulletDamage {
public:
    bool isCollided = false;
    bool isDecalsNeeded = true;
    bool isPooling = true; ///< When clear it is destroyed instead.

    /// Replaces `Damage_` for this flight only.
    void lendDamage(float damage);
    /// Explodes, or ends the flight.
    void Active();
    void resendToPool();
    /// Leaves the mark that suits what was hit.
    static void ApplyEffect(const Contact& collision);

private:
    void onActivate() override;
    void onDeactivate() override;
    void onContact(const Contact& collision) override;
    void markHit(const Contact& collision) const;
    void hitForPlayer(SceneObject& hit) const;
    void hitForEnemy(const SceneObject& hit) const;
    Routine explode();

    std::optional<float> ownDamage_;
    Vec3 surfaceNormal_ = worldUp;
};

/// Shows where a bullet strikes, by the tag of the surface. A surface that is not listed shows nothing.
class SurfaceImpacts final : public Component {
public:
    std::map<std::string, Template, std::less<>> effects;

private:
    void onContact(const Contact& contact) override;
};

} // namespace redoubt
