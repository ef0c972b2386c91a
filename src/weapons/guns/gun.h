#pragma once

#include "platform/scene/template.h"
#include "weapons/guns/loaded_weapon.h"

namespace redoubt {

class ParticleSystem;

/// The small ways in which one gun differs from another.
struct GunTraits {
    bool autoFire = true; ///< Fires by itself while the firer's aim rests on an enemy.
    bool zoomSlider = true;
    bool crosshairWhileAiming = false;
    bool reloadButton = true;
    /// Interludes go by `canfire2`, for a gun whose `canfire` means something more.
    bool ownInterludeGate = false;
    float refillAt = 0.5f; ///< The share of the reload clip after which the clip is full.
    Vec3 caseForce{30, 80, 0};
    Vec3 caseTorque{500, 20, 800};
};

/// The skeleton of every firearm: aiming, the trigger, the flash and the case, and the magazine reload. A playing
/// clip blocks both firing and reloading, so the clips' lengths set a gun's cadence.
class Gun : public FPSCommonWeaponSpecs {
public:
    Vec3 aimposition;
    SoundClip reloadSound;
    AnimationClip reloadAnim;

    // A gun that has no such piece leaves it empty.
    Ref<SceneObject> muzzle;
    Ref<ParticleSystem> muzzlesmoke;
    Ref<SceneObject> clipShell; ///< The magazine, which is hidden for the first half of a reload.
    Template shell;
    Ref<SceneObject> shellPos;
    float shellejectdelay = 0;

    bool canaim = true;
    bool canfire2 = true;
    bool zoom = false;
    float zoomSliderVal = 0; ///< Degrees off `aimFOV`.

    void fire();
    void reload();
    void ZoomPressed() { zoom = !zoom; }
    void SetZoomSlider(float val) { zoomSliderVal = val; }

protected:
    virtual GunTraits traits() const { return {}; }
    /// One shot, once `fire` has allowed it.
    virtual void shoot() = 0;
    /// One reload, once `reload` has allowed it.
    virtual void startReload() { reloadWith(reloadAnim, reloadSound); }
    virtual bool isTriggerPulled() const { return isControlActive("Fire1"); }
    virtual bool showsCrosshair() const;
    virtual Vec3 readyAngles() const { return {}; }

    bool isAiming() const { return stance() == Stance::ready && zoom && canaim; }
    void setViewAimed(bool aimed);
    /// Reloads an empty clip. With nothing to load it forbids firing, and clicks if `triggerPulled`.
    void handleEmptyClip(bool triggerPulled);
    void reloadWith(const AnimationClip& clip, SoundClip sound);
    Routine deactivateShell(float waitTime);

    /// Shoves the gun along its axis; the pose brings it back.
    void kick(float from = -0.05f, float to = -0.01f);
    void flashthemuzzle() { start(flash(muzzle, muzzlesmoke)); }
    Routine flash(Ref<SceneObject> flame, Ref<ParticleSystem> smoke);
    /// Plays the shot's clip and takes its round.
    void spendRound(const AnimationClip& clip, float clipSpeed);
    void ejectshell(float waitTime) { start(throwCase(shellPos, waitTime)); }
    Routine throwCase(Ref<SceneObject> port, float waitTime);
    /// Lets a case fall for each round missing from the clip.
    Routine dropSpentCases();

    void draw() override;
    void abandon() override;
    void pose() override;
    void act() override;
    void startInterludes() override;
    bool& interludeGate() override { return traits().ownInterludeGate ? canfire2 : canfire; }
    void onInterludeEnd() override { canaim = true; }
    void setReloading(bool reloading) override;
    void onMessage(const Message& message) override;
    void onDeactivate() override;

private:
    std::vector<Ref<SceneObject>> litFlames_;
};

} // namespace redoubt
