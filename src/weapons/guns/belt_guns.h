#pragma once

#include <array>

#include "weapons/guns/ray_gun.h"

namespace redoubt {

/// Shows its last rounds on a belt, and reloads faster while some of the belt is left.
class machinegun final : public RayGun {
public:
    SoundClip reload2Sound;
    AnimationClip reload2Anim; ///< The short reload.
    std::array<Ref<SceneObject>, 8> bullets;

private:
    GunTraits traits() const override { return {.zoomSlider = false, .refillAt = 0.35f}; }
    float retractSpeed() const override { return quickRetract; }
    void pose() override;
    void act() override;
    void shoot() override;
    void startReload() override;

    void showBelt();

    Ref<SceneObject> nextbullet; ///< The round of the belt that leaves with the next shot.
};

/// Fires only once its barrels have spun up, which they do while it is aimed or the trigger is pulled.
class minigun final : public RayGun {
public:
    Ref<AudioSource> servoAudioSource;
    SoundClip servosound;
    Ref<SceneObject> barrels;
    Vec3 barrelrotatedirection; ///< Degrees a second for each unit of spin.

    void MakeZoom() { zoom = canaim = true; }

private:
    GunTraits traits() const override;
    Vec3 readyAngles() const override { return {-9, 0, 0}; }
    void pose() override;
    void act() override;
    void onActivate() override { MakeZoom(); }
    void onFirstFrame() override;

    void spin();

    float barrelsrotatespeed = 0, wantedspeed = 0; ///< The target spin, and the spin now.
    float pitchspeed = 0, wantedpitch = 0;         ///< The same for the servo's pitch.
};

} // namespace redoubt
