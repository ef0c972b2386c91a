#pragma once

#include "weapons/guns/gun.h"

namespace redoubt {

/// A gun that lets a copy of a template go, which flies and hurts by itself.
class ProjectileGun : public Gun {
public:
    Template projectile;
    Ref<SceneObject> projectilePos;
    /// The arrow or rocket that shows the gun to be loaded, if it has one.
    Ref<SceneObject> loadedRound;

protected:
    float retractSpeed() const override { return quickRetract; }
    void draw() override;
    void shoot() override;
    void onRefill() override { showRound(true); }

private:
    void showRound(bool shown);
};

/// Shoots only once aiming has drawn its string all the way.
class bow final : public ProjectileGun {
public:
    AnimationClip aimAnim, unaimAnim;
    SoundClip aimSound;

private:
    GunTraits traits() const override { return {.reloadButton = false, .ownInterludeGate = true, .refillAt = 0.6f}; }
    bool showsCrosshair() const override { return false; }
    void draw() override;
    void pose() override;
    void act() override;
    void startReload() override;

    Routine doaim(bool aiming);

    bool lastaiming = false;
};

class crossbow final : public ProjectileGun {
    GunTraits traits() const override { return {.reloadButton = false, .refillAt = 0.6f}; }
};

/// Its view follows the held "Aim" control rather than the zoom toggle.
class RPG final : public ProjectileGun {
    GunTraits traits() const override { return {.zoomSlider = false, .reloadButton = false, .refillAt = 0.2f}; }
    float retractSpeed() const override { return 2 * speed; }
    void pose() override;
};

class pulser final : public ProjectileGun {
    GunTraits traits() const override { return {.zoomSlider = false}; }
};

class slugger final : public ProjectileGun {
    GunTraits traits() const override {
        return {.zoomSlider = false, .caseForce = {20, 80, 0}, .caseTorque = {35, 45, 0}};
    }
};

} // namespace redoubt
