#pragma once

#include "content/hud/hud.h"
#include "weapons/launchers/weapon_launcher.h"

// What the rigs are put together from.

namespace redoubt {

class Camera;
class TouchLook;

/// A switched-off rig with its health and its `WeaponController`, but no collider yet.
SceneObject& createRig(Scene& scene, std::string name);
/// The main camera, on a node of its own that can shake.
Camera& addRigCamera(SceneObject& holder, float fieldOfView);
/// Makes a look turn as far for the same drag as the walker's does, within limits, and follow the setting.
void tuneLook(TouchLook& look, float yawLimit, float lowest, float highest);

/// Adds the rig's next launcher. It sits on `sight`, which points where the camera does, and fires from `muzzle`
/// at whatever lies under the aim mark, with the numbers of the launcher `name` in data/launchers.yaml.
WeaponLauncher& addRigLauncher(SceneObject& sight, SceneObject& muzzle, Ref<SceneObject> aimMark,
                               const Template& projectile, std::string_view name, std::vector<SoundClip> sounds);
/// A launcher of missiles that home on an enemy near the aim.
WeaponLauncher& addRigMissiles(SceneObject& sight, SceneObject& muzzle, Ref<SceneObject> aimMark);
void ejectCases(WeaponLauncher& launcher, SceneObject& port);

SceneObject& buildWalker(Scene& scene, Hud& hud);
SceneObject& buildBodyRig(Scene& scene, Hud& hud);
SceneObject& buildMountedGunRig(Scene& scene, Hud& hud);
SceneObject& buildDoorGunRig(Scene& scene, Hud& hud);
SceneObject& buildTankRig(Scene& scene, Hud& hud);

} // namespace redoubt
