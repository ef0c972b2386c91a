#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/render/picture.h"
#include "platform/scene/template.h"
#include "weapons/launchers/weapon_base.h"

namespace redoubt {

class AudioSource;

/// One projectile gun of a vehicle or an emplacement, the player's or the enemy's.
class WeaponLauncher final : public WeaponBase {
public:
    /// The flash and the case go round these; projectiles leave from the first.
    std::vector<Ref<SceneObject>> MissileOuter;
    /// Only a switch: when empty, nothing but the flash, the case and the sound come out.
    Template Missile;
    std::string bulletName = "Bullet_Machine_Pooling"; ///< The projectile's name in the pool.
    float FireRate = 0.1f;                             ///< Half the least time between two volleys.
    float Spread = 1;                                  ///< In hundredths of the distance flown.
    float ForceShoot = 8000;
    int NumBullet = 1;

    int Ammo = 10;
    int AmmoMax = 10;
    bool InfinityAmmo = false;
    float ReloadTime = 1;
    bool Reloading = false;
    float ReloadingProcess = 0; ///< The share still to go.

    bool Seeker = false;
    float DistanceLock = 200;
    float TimeToLock = 2;
    float AimDirection = 0.8f; ///< The least cosine at which it locks on.
    Ref<SceneObject> target;
    bool ShowHUD = true;
    Picture TargetLockOnTexture, TargetLockedTexture;

    bool canaim = false;
    Ref<SceneObject> aim;             ///< The widget to aim through.
    bool isDestructionWeapon = false; ///< An enemy's: it aims at the player.

    Template Shell;
    float ShellLifeTime = 4;
    std::vector<Ref<SceneObject>> ShellOuter;
    int ShellOutForce = 300;
    Template Muzzle;
    float MuzzleLifeTime = 2;
    Ref<SceneObject> TorqueObject;
    Vec3 TorqueSpeedAxis; ///< The spin that a volley gives it, in degrees a second.
    std::vector<SoundClip> SoundGun;
    SoundClip SoundReloading, SoundReloaded;

    /// Fires a volley if it can. A damage above 0 replaces the projectiles' own.
    void Shoot(float damage = 0);
    /// Whether `Shoot` would fire now.
    bool isReady() const;
    /// The game time of the last volley.
    float lastVolleyTime() const { return nextFireTime - FireRate; }
    void Unlock();
    static Ref<SceneObject> GetCurrentPlayerTransform();

private:
    void onAlive() override;
    void onFrame() override;
    void onGui() override;

    void flash();
    void launch(float damage);
    Vec3 aimFrom(Vec3 origin) const;
    void ejectShell();
    void seek();
    void reload();
    void DrawTargetLockon(const SceneObject& aimTarget, bool locked) const;

    Ref<AudioSource> audio;
    bool soundOn = true;
    float timetolockcount = 0;
    float nextFireTime = 0;
    float reloadTimeTemp = 0;
    Vec3 torqueTemp;
    std::size_t currentOuter = 0;
};

} // namespace redoubt
