/*
 * Supplies the steps that the rigs have in common: the root, the camera, the limits of the look,
 * and the launchers. createRig() has to run first, because addRigLauncher() finds the
 * `WeaponController` through the root of `sight` and appends to its list. addRigMissiles() goes
 * through addRigLauncher() too, so missiles take their place in the same list.
 */
#include "content/rigs/rig_parts.h"

#include "battle/player/camera_shake.h"
#include "battle/player/player_health.h"
#include "battle/player/rig_dressing.h"
#include "battle/player/touch_look.h"
#include "content/layers.h"
#include "content/projectiles/launchers.h"
#include "content/projectiles/projectiles.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

SceneObject& createRig(Scene& scene, std::string name) {
    SceneObject& rig = scene.create(std::move(name));
    rig.setActive(false);
    rig.setTag("Player");
    rig.setLayer(layers::player);
    // Placing a rig turns its first child a second time, so that one is only a marker.
    rig.addChild("Heading");
    rig.add<PlayerHealth>();
    rig.add<WeaponController>();
    return rig;
}

Camera& addRigCamera(SceneObject& holder, float fieldOfView) {
    SceneObject& eye = holder.addChild("Camera");
    eye.setTag("MainCamera");
    // The shake is on the camera's node and not on the holder, so launchers placed on the holder
    // keep their aim.
    auto& shake = eye.add<CameraShake>();
    shake.smooth = true;
    shake.smoothAmount = 14;
    auto& camera = eye.add<Camera>();
    camera.fieldOfView = fieldOfView;
    // Draws every layer except `viewWeapon`.
    camera.layers = ~maskOf(layers::viewWeapon);
    return camera;
}

void tuneLook(TouchLook& look, float yawLimit, float lowest, float highest) {
    // 0.11 degrees for each pixel, at 30 frames a second.
    look.sensitivityX = 1.7f;
    look.dir = -1;
    // One number serves both sides: 55 allows -55 to 55. The tilt takes two, since it is seldom
    // even.
    look.minimumX = -yawLimit;
    look.maximumX = yawLimit;
    look.minimumY = lowest;
    look.maximumY = highest;
    look.object().add<SensitivityRelay>();
}

WeaponLauncher& addRigLauncher(SceneObject& sight, SceneObject& muzzle, Ref<SceneObject> aimMark,
                               const Template& projectile, std::string_view name, std::vector<SoundClip> sounds) {
    SceneObject& holder = sight.addChild("Launcher");
    WeaponLauncher& launcher = addLauncher(holder, projectile, name, std::move(sounds));
    launcher.MissileOuter = {muzzle};
    launcher.canaim = true;
    launcher.aim = aimMark;
    // The list holds the launcher's node. `sight` must already hang under the rig, or root() would
    // give an object without the controller.
    sight.root().get<WeaponController>()->WeaponLists.emplace_back(holder);
    return launcher;
}

WeaponLauncher& addRigMissiles(SceneObject& sight, SceneObject& muzzle, Ref<SceneObject> aimMark) {
    auto& launcher =
        addRigLauncher(sight, muzzle, aimMark, projectiles::missile(), "missiles", {SoundClip("vehicles/missile")});
    launcher.Seeker = true;
    launcher.ShowHUD = false;
    return launcher;
}

void ejectCases(WeaponLauncher& launcher, SceneObject& port) {
    launcher.Shell = {"Case", [](SceneObject& spent) {
                          spent.setLayer(layers::debris);
                          spent.add<Model>("projectiles/case").setCastsShadows(false);
                          spent.add<BoxCollider>(Vec3(0.03f, 0.03f, 0.09f));
                          spent.add<RigidBody>(0.1f).setAngularVelocity({8, 5, 0});
                      }};
    launcher.ShellOuter = {port};
    launcher.ShellOutForce = 16;
    // Bounds the number of cases lying about: at ten shots a second, some fifteen exist at once.
    launcher.ShellLifeTime = 1.5f;
}

} // namespace redoubt
