/*
 * Turns a muzzle object into a weapon launcher. The plain overload of addLauncher sets up the
 * parts with unlimited ammunition, and the named one calls it and then applies the numbers from
 * the data file "launchers". The two enemy launchers go through the named overload and are then
 * changed to aim by themselves.
 */
#include "content/projectiles/launchers.h"

#include "content/effects/effects.h"
#include "content/projectiles/projectiles.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/data_node.h"

namespace redoubt {

namespace {

// Checks the entry each time it is asked for, though the file is loaded only once. A new launcher
// needs its name in the list here as well as in the file.
DataNode numbersOf(std::string_view name) {
    static const DataNode table = DataNode::load("launchers");
    table.allowOnly({"missiles", "cover_rifle", "cover_machine_gun", "mounted_gun", "door_gun", "tank_cannon",
                     "tank_machine_gun", "enemy_machine_gun", "enemy_rocket_launcher"});
    const DataNode numbers = table[name];
    numbers.allowOnly({"interval", "spread", "clip", "reload", "lock"});
    numbers["interval"].require(numbers.get<float>("interval") > 0, "expected a number above 0");
    // No spread at all is allowed, unlike an interval of 0.
    numbers["spread"].require(numbers.get<float>("spread") >= 0, "expected no negative spread");
    // Compares two yes-or-no answers, so "clip" and "reload" must both be there or both be
    // missing.
    numbers.require(numbers.has("clip") == numbers.has("reload"), "expected a reload for a clip, and only for one");
    return numbers;
}

// Has to run after the plain addLauncher, which turns unlimited ammunition on. The launcher starts
// with a full clip.
void giveClip(WeaponLauncher& launcher, const DataNode& numbers) {
    launcher.InfinityAmmo = false;
    launcher.Ammo = launcher.AmmoMax = numbers.get<int>("clip");
    numbers["clip"].require(launcher.AmmoMax > 0, "expected at least one round");
    launcher.ReloadTime = numbers.get<float>("reload");
}

void giveLock(WeaponLauncher& launcher, const DataNode& lock) {
    lock.allowOnly({"degrees", "seconds"});
    // Kept as a cosine, so a narrower angle is a larger number: 60 degrees become 0.5 and 0
    // degrees become 1.
    launcher.AimDirection = std::cos(glm::radians(lock.get<float>("degrees")));
    launcher.TimeToLock = lock.get<float>("seconds");
}

// Expects a launcher made by addLauncher, which has put the audio source on the same object. It
// returns the launcher it was given, so it can be wrapped round the call that makes one.
WeaponLauncher& aimAtPlayer(WeaponLauncher& launcher) {
    launcher.isDestructionWeapon = true;
    // They aim at the rig's origin, which for the walker is its feet; a small spread errs mostly upward.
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
    // FireRate holds half the interval: 0.2 seconds between shots is stored as 0.1. Code that
    // reads it back must double it to get seconds.
    launcher.FireRate = interval / 2;
    launcher.InfinityAmmo = true;
    launcher.Muzzle = effect("muzzle_burst");
    launcher.SoundGun = std::move(sounds);
    return launcher;
}

// Chosen over the overload above by its third argument, a name instead of a number. "interval" and
// "spread" are needed in each entry, while the clip and the lock are optional.
WeaponLauncher& addLauncher(SceneObject& muzzle, const Template& projectile, std::string_view name,
                            std::vector<SoundClip> sounds) {
    const DataNode numbers = numbersOf(name);
    WeaponLauncher& launcher = addLauncher(muzzle, projectile, numbers.get<float>("interval"), std::move(sounds));
    launcher.Spread = numbers.get<float>("spread");
    if (numbers.has("clip")) giveClip(launcher, numbers);
    if (const auto lock = numbers.find("lock")) giveLock(launcher, *lock);
    return launcher;
}

WeaponLauncher& addEnemyMachineGun(SceneObject& muzzle) {
    return aimAtPlayer(addLauncher(muzzle, projectiles::enemyVehicleBullet(), "enemy_machine_gun",
                                   {SoundClip("enemies/machinegun_fire")}));
}

WeaponLauncher& addEnemyRocketLauncher(SceneObject& muzzle) {
    return aimAtPlayer(addLauncher(muzzle, projectiles::enemyVehicleRocket(), "enemy_rocket_launcher",
                                   {SoundClip("enemies/rocket_fire")}));
}

} // namespace redoubt
