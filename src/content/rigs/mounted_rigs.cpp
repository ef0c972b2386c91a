/*
 * Puts together the three rigs from the shared parts, with createRig() first in each. On the
 * tripod and in the helicopter the look turns parts of the gun's model, and manGun() adds the eye
 * and the gun to it. In the tank the look turns two plain nodes, which the turret and gun copy
 * through `Mimic`. makeRide() gives the helicopter and the tank their path, events and engine
 * sound. Launchers enter the controller's list in the order they are added, so swapping those
 * calls changes the list.
 */
#include "battle/player/player_health.h"
#include "battle/player/rig_dressing.h"
#include "battle/player/rig_movement.h"
#include "battle/player/touch_look.h"
#include "content/effects/effects.h"
#include "content/enemies/builders.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "content/rigs/rig_parts.h"
#include "content/rigs/rigs.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "weapons/launchers/weapon_controller.h"

// The rigs in which the player mans a gun: on a tripod, in a helicopter's door and in a tank.

namespace redoubt {

namespace {

// The look sits on the tilting node and reaches the turning one through `forRoot`. It has no
// limits yet, so callers pass it on to tuneLook().
MouseLookingMachine& addLook(SceneObject& turn, SceneObject& tilt, int rig) {
    auto& look = tilt.add<MouseLookingMachine>();
    look.machineId = rig;
    look.bothAxis = false;
    look.forRoot = turn;
    return look;
}

/// Puts the eye behind a gun mount's model, and arms its gun.
WeaponLauncher& manGun(const Model& mount, Ref<SceneObject> aimMark, const Template& bullet, std::string_view launcher,
                       std::string_view sounds) {
    // A child of the tilting part, so the camera and the launcher below both follow the aim.
    SceneObject& eye = mount.part("tilt").addChild("Eye", {0, 0.33f, -0.95f});
    // The mount is less than a metre from the eye, so the near plane is drawn in to keep the gun
    // from being cut open.
    addRigCamera(eye, 55).nearClip = 0.1f;
    auto& gun = addRigLauncher(eye, mount.part("muzzle"), aimMark, bullet, launcher, soundVariants(sounds, 2));
    // Smoke from a gun this fast and this near would hide the target.
    gun.Muzzle = effect("muzzle_flash_large");
    // About one frame at 30 frames a second.
    gun.MuzzleLifeTime = 0.03f;
    ejectCases(gun, mount.part("ejector"));
    mount.part("gun").add<Recoil>(gun, 0.035f, 0.12f);
    return gun;
}

// The mover comes first because the two components after it keep a reference to it. It is returned
// for settings that only one ride needs, such as the tank's ground layers.
PathMover& makeRide(SceneObject& rig, float turnSpeed, std::string_view engine) {
    auto& mover = rig.add<PathMover>();
    mover.turnSpeed = turnSpeed;
    rig.add<PlayerMovementAnimationController>().hMove = mover;
    rig.add<PlayerEventListener>().hMove = mover;
    rig.add<RideDuringBattle>();
    auto& drone = rig.add<AudioSource>(SoundClip(engine));
    drone.loop = drone.playOnAwake = true;
    drone.volume = 0.4f;
    return mover;
}

} // namespace

SceneObject& buildMountedGunRig(Scene& scene, Hud& hud) {
    SceneObject& rig = createRig(scene, "Mounted gun");
    // Reaches from 1.3 below the rig's origin to 0.6 above it.
    rig.add<CapsuleCollider>(0.55f, 1.9f, Vec3(0, -0.35f, 0));
    const Model& mount = rig.addChild("Mount").add<Model>("rigs/mounted_gun");
    tuneLook(addLook(mount.part("turn"), mount.part("tilt"), rigId::mountedGun), 360, -30, 50);

    const Ref<SceneObject> aimMark = hud.aimMarks[rigId::mountedGun];
    addRigMissiles(mount.part("tilt"), mount.part("rockets"), aimMark);
    manGun(mount, aimMark, projectiles::machineGunBullet(), "mounted_gun", "vehicles/mounted_gun");
    return rig;
}

SceneObject& buildDoorGunRig(Scene& scene, Hud& hud) {
    SceneObject& rig = createRig(scene, "Door gun");
    rig.add<BoxCollider>(Vec3(2, 2.2f, 3));
    makeRide(rig, 30, "vehicles/rotor");
    const Model& helicopter = rig.addChild("Helicopter").add<Model>("rigs/helicopter");
    StateMachine flight;
    flight.loop("fly");
    helicopter.object().add<Animator>(std::move(flight), AnimationSet(helicopter.asset()));
    rig.get<PlayerEventListener>()->heliObject = helicopter.object();

    // The gun's model goes on a part of the helicopter, so it is carried along with the airframe.
    const Model& mount = helicopter.part("mount").add<Model>("rigs/door_gun");
    auto& look = addLook(mount.part("turn"), mount.part("tilt"), rigId::doorGun);
    tuneLook(look, 55, -52, 20);
    // Starts the view tilted, inside the limits of -52 to 20 set above.
    look.rotationY = -18;

    const Ref<SceneObject> aimMark = hud.aimMarks[rigId::doorGun];
    // These are aimed by the gun's tilt but leave from the helicopter's own rocket part.
    addRigMissiles(mount.part("tilt"), helicopter.part("rockets"), aimMark);
    auto& gun = manGun(mount, aimMark, projectiles::machineGunBullet(), "door_gun", "vehicles/door_gun");
    // The barrels are a separate part, so they spin without turning the rest of the gun.
    gun.TorqueObject = mount.part("barrels");
    gun.TorqueSpeedAxis = {0, 0, 700};
    return rig;
}

SceneObject& buildTankRig(Scene& scene, Hud& hud) {
    constexpr LayerMask scenery = maskOf(layers::scenery);
    SceneObject& rig = createRig(scene, "Tank");
    // This rig's origin is at ground level: the box runs from 0.05 below it to 2.25 above.
    rig.add<BoxCollider>(Vec3(3, 2.3f, 5), Vec3(0, 1.1f, 0));
    rig.get<PlayerHealth>()->selectedType = PlayerHealth::PlayerType::tank;
    makeRide(rig, 25, "vehicles/tank_engine").groundLayers = scenery;
    rig.get<WeaponController>()->targetPoint = rig.addChild("Turret side", {0, 1.8f, 0});

    // The view stays level while the hull pitches over the ground, and the turret copies it.
    SceneObject& turn = rig.addChild("Turn", {0, 3.5f, 0});
    SceneObject& tilt = turn.addChild("Tilt");
    auto& look = addLook(turn, tilt, rigId::tank);
    tuneLook(look, 360, -18, 35);
    look.rotationY = -4;
    SceneObject& boom = tilt.addChild("Boom");
    boom.add<CameraBoom>(Vec3(1.5f, 0.3f, -6), scenery);
    const Camera& camera = addRigCamera(boom, 55);

    const Model& tank = rig.addChild("Chassis").add<Model>("vehicles/tank_friendly");
    addTankRunningGear(tank.object());
    tank.part("turret").add<Mimic>(turn);
    tank.part("gun").add<Mimic>(tilt);

    const Ref<SceneObject> aimMark = hud.aimMarks[rigId::tank];
    // Sits on the tilt node, in line with the view, while the shell leaves from the model's
    // muzzle.
    auto& cannon = addRigLauncher(tilt, tank.part("muzzle"), aimMark, projectiles::tankShell(), "tank_cannon",
                                  {SoundClip("vehicles/cannon")});
    // Copies the present flash into the lambda before replacing it. Reading `cannon.Muzzle` inside
    // the lambda instead would find this very template, which would then build itself without end.
    // The copy is built first and then enlarged four times.
    cannon.Muzzle = {"Cannon blast", [burst = cannon.Muzzle](SceneObject& blast) {
                         burst.build(blast);
                         blast.setLocalScale(Vec3(4));
                     }};
    tank.part("gun").add<Recoil>(cannon, 0.4f, 0.7f);
    // A shot from the cannon kicks the view as well as the gun. The machine gun below has no
    // recoil.
    camera.object().add<Recoil>(cannon, 0.5f, 0.5f);
    addRigLauncher(tilt, tank.part("machine_gun_muzzle"), aimMark, projectiles::machineGunBullet(), "tank_machine_gun",
                   soundVariants("vehicles/mounted_gun", 2));
    return rig;
}

} // namespace redoubt
