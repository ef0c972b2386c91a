#pragma once

#include <array>

#include "weapons/guns/ray_gun.h"

namespace redoubt {

/// Keeps its spent cases until it is opened, and is loaded round by round.
class revolver final : public RayGun {
public:
    static constexpr int chambers = 6;

    SoundClip toreloadSound, reloadonceSound, reloadlastSound;
    AnimationClip toreloadAnim, reloadlastAnim;
    // By chamber.
    std::array<AnimationClip, chambers> reloadBAnims;
    std::array<Ref<SceneObject>, chambers> bullets;

private:
    GunTraits traits() const override { return {.autoFire = false, .zoomSlider = false}; }
    void draw() override;
    void shoot() override;
    void startReload() override { start(loadChambers()); }

    Routine loadChambers();
    void showRounds(int count);
};

/// Two barrels, which it reloads one at a time.
class Thumper final : public RayGun {
public:
    Ref<SceneObject> muzzleLeft, muzzleRight;
    Ref<ParticleSystem> muzzlesmokeleft, muzzlesmokeright;
    SoundClip reload2Sound;
    AnimationClip reload2Anim; ///< For one barrel.

private:
    GunTraits traits() const override { return {.autoFire = false, .zoomSlider = false}; }
    void shoot() override;
    void startReload() override;

    Routine loadBarrels(float duration, bool both);
};

/// Two pistols that fire in turn from one clip.
class akimboShooter final : public RayGun {
public:
    struct Pistol {
        Ref<AudioSource> fireAudioSource;
        AnimationClip fireAnim;
        Ref<SceneObject> shellPos, muzzle;
        Ref<ParticleSystem> muzzlesmoke;
    };

    std::array<Pistol, 2> pistols;
    bool fireleft = false; ///< The second pistol fires next.

private:
    GunTraits traits() const override { return {.crosshairWhileAiming = true}; }
    float retractSpeed() const override { return speed; }
    void draw() override;
    void shoot() override;
    void stow() override;
};

} // namespace redoubt
