#pragma once

#include "weapons/guns/ray_gun.h"

namespace redoubt {

/// A gun that is cycled by hand between shots. Its fire clip plays at its own speed.
class PumpGun : public RayGun {
public:
    SoundClip pumpSound;
    AnimationClip pumpAnim;

protected:
    virtual bool pumpsAfterLastRound() const { return false; }
    virtual void pump();

private:
    void shoot() override { start(setfire()); }
    Routine setfire();
};

/// Loaded shell by shell.
class shotgun final : public PumpGun {
public:
    Ref<SceneObject> handshell;
    SoundClip reloadonceSound, reloadlastSound;
    AnimationClip toreloadAnim, reloadonceAnim, reloadlastAnim;

private:
    void draw() override;
    void startReload() override { start(loadShells()); }
    Routine loadShells();
};

/// Pumps after every shot, the last one too.
class blaster final : public PumpGun {
    GunTraits traits() const override { return {.autoFire = false, .zoomSlider = false}; }
    bool pumpsAfterLastRound() const override { return true; }
};

/// A bolt-action rifle, which may stay aimed through a reload.
class sniper final : public PumpGun {
public:
    AnimationClip ejectshellAnim; ///< The bolt's cycle.

private:
    GunTraits traits() const override { return {.autoFire = false}; }
    void pump() override;
    void startReload() override;
    Routine changeMagazine();
};

} // namespace redoubt
