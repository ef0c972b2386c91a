#include "content/projectiles/launchers.h"

#include "content/effects/effects.h"
#include "content/projectiles/projectiles.h"
#include "platform/audio/audio_source.h"

namespace redoubt {

namespace {

WeaponLauncher& aimAtPlayer(WeaponLauncher& launcher) {
    launcher.isDestructionWeapon = true;
    // They aim at the rig's origin, which for the walker is its feet; a small spread errs mostly upward.
    launcher.Spread = 0.4f;
    AudioSource& source = *launcher.object().get<AudioSource>();
    source.spatial = true;
    source.minDistance = 15;
    return launcher;
}

} // namespace

WeaponLauncher& addLauncher(SceneObject& muzzle, const Template& projectile, float interval,
                            std::vector<SoundClip> sounds) {
    muzzle.add<AudioSource>();
    auto& launcher = muzzle.add<WeaponLauncher>();
    launcher.MissileOuter = {muzzle};
    launcher.Missile = projectile;
    launcher.bulletName = projectile.name;
    launcher.FireRate = interval / 2;
    launcher.InfinityAmmo = true;
    launcher.Muzzle = effect("muzzle_burst");
    launcher.SoundGun = std::move(sounds);
    return launcher;
}

WeaponLauncher& addEnemyMachineGun(SceneObject& muzzle) {
    auto& gun = addLauncher(muzzle, projectiles::enemyVehicleBullet(), 0.15f, {SoundClip("enemies/machinegun_fire")});
    gun.InfinityAmmo = false;
    gun.Ammo = gun.AmmoMax = 12;
    gun.ReloadTime = 1.8f;
    return aimAtPlayer(gun);
}

WeaponLauncher& addEnemyRocketLauncher(SceneObject& muzzle) {
    return aimAtPlayer(addLauncher(muzzle, projectiles::enemyVehicleRocket(), 4, {SoundClip("enemies/rocket_fire")}));
}

} // namespace redoubt
