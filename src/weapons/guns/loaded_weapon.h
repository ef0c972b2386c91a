#pragma once

#include "weapons/guns/held_weapon.h"

namespace redoubt {

struct GunModel;

/// A held weapon with a clip and a reserve. The inventory owns the reserve; `ammo` is a copy of it.
class LoadedWeapon : public HeldWeapon {
public:
    int ammo = 200;
    int currentammo = 20;
    int clipSize = 20;
    float fireAnimSpeed = 1.1f;
    SoundClip fireSound, emptySound;
    AnimationClip fireAnim;

    bool canreload = true;
    bool isreloading = false;

    void pickAmmo(int inventoryAmmo);
    /// Until the first draw `ammo` is the weapon's own, and the inventory has not counted it.
    bool hasHandedInReserve() const { return handedInReserve_; }

protected:
    /// Hands `ammo` to the inventory at the first draw, and takes the inventory's figure at every draw.
    void shareReserve();
    /// While a reload lasts the walker can neither climb nor switch weapons.
    virtual void setReloading(bool reloading);
    /// Fills the clip afresh, and what was left in it is lost; from a reserve too small for that, tops it up.
    void refill();
    /// Adds up to this many rounds to the clip.
    void load(int rounds);
    /// Locks, refills after that share of `duration`, and unlocks at its end.
    Routine setreload(float duration, float refillAt = 0.5f);
    virtual void onRefill() {}

    bool isReloadRequested() const;
    void clickEmpty();

    /// The clip that a weapon starts with is its capacity.
    virtual void measureClip() { clipSize = currentammo; }
    int roundsInClip() const override { return currentammo; }
    void abandon() override;
    void onFirstFrame() override;
    void onMessage(const Message& message) override;

private:
    bool handedInReserve_ = false;
};

/// The values that the store's upgrades and a stage's gun list overwrite.
class FPSCommonWeaponSpecs : public LoadedWeapon {
public:
    float aimFOV = 45;
    float weaponaimFOV = 20;
    float damage = 50;
    float range = 100;

    /// Takes the values of the levels bought. Reload time is not among them: the clips set that.
    void takeUpgrades(const GunModel& model);
    /// False for a weapon that keeps its own values whatever the store or the stage says.
    virtual bool takesSettings() const { return true; }
};

} // namespace redoubt
