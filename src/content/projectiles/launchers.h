#pragma once

#include "weapons/launchers/weapon_launcher.h"

namespace redoubt {

/// Makes `muzzle` a launcher that fires a pooled projectile along its forward axis, at most once in `interval`
/// seconds, with a flash and a sound.
WeaponLauncher& addLauncher(SceneObject& muzzle, const Template& projectile, float interval,
                            std::vector<SoundClip> sounds);

/// The same with the numbers of the launcher of that name in data/launchers.yaml.
WeaponLauncher& addLauncher(SceneObject& muzzle, const Template& projectile, std::string_view name,
                            std::vector<SoundClip> sounds);

/// Launchers that aim at the player's rig by themselves.
WeaponLauncher& addEnemyMachineGun(SceneObject& muzzle);
WeaponLauncher& addEnemyRocketLauncher(SceneObject& muzzle);

} // namespace redoubt
