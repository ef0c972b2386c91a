/*
 * Builds the third-person rig: a capsule, a view root that sinks when he crouches, and under it a
 * chain of turn, tilt, boom and camera. The visible figure hangs beside that chain, and
 * `FigureDriver` links it to the look. Order matters: buildBodyRig() finishes the look before it
 * calls addFigure(), which passes the tilt node on to addGuns() for the launchers.
 */
#include "battle/player/rig_dressing.h"
#include "battle/player/rig_movement.h"
#include "battle/player/touch_look.h"
#include "content/enemies/ranger.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "content/rigs/rig_parts.h"
#include "content/rigs/rigs.h"
#include "interface/hud/ui_controller.h"
#include "platform/physics/collider.h"
#include "weapons/launchers/weapon_controller.h"
#include "weapons/projectiles/explosives.h"

namespace redoubt {

namespace {

constexpr float originHeight = rigHeights[rigId::body];
constexpr float crouchDrop = 0.6f;
/// Where the view root stands, given that crouching takes it to a fixed height.
constexpr float viewRootY = PlayerMovementController::crouchedViewY + crouchDrop;

/// A place in the view root that is this high above the ground while he stands.
Vec3 inViewRoot(float height) {
    // The rig's origin is `originHeight` above the ground and the view root `viewRootY` above
    // that, so both come off. For 1.6 the sum of all three offsets is 1.6 again.
    return {0, height - originHeight - viewRootY, 0};
}

// The launchers join the controller's list in the order of these calls: missiles, rifle, machine
// gun. The pop_back() below therefore drops the machine gun, and must stay after it. Both guns are
// still returned, in the order of the muzzles.
std::vector<Ref<WeaponLauncher>> addGuns(SceneObject& sight, const Ranger& ranger, Ref<SceneObject> aimMark) {
    addRigMissiles(sight, sight.addChild("Shoulder", {0.3f, 0.1f, 0.8f}), aimMark);
    auto& rifle = addRigLauncher(sight, *ranger.muzzles.at(0), aimMark, projectiles::rifleBullet(), "cover_rifle",
                                 {SoundClip("guns/rifle_fire")});
    rifle.SoundReloading = SoundClip("guns/rifle_reload");
    auto& machineGun = addRigLauncher(sight, *ranger.muzzles.at(1), aimMark, projectiles::lightBullet(),
                                      "cover_machine_gun", {SoundClip("guns/machinegun_fire")});
    machineGun.SoundReloading = SoundClip("guns/machinegun_reload");
    // Only the gun in his hands is listed.
    sight.root().get<WeaponController>()->WeaponLists.pop_back();
    return {rifle, machineGun};
}

void addFigure(SceneObject& rig, MouseLookingTPS& look, Hud& hud) {
    // Lowered by the height of the origin, so that the figure's own origin is on the ground.
    SceneObject& figure = rig.addChild("Figure", {0, -originHeight, 0});
    figure.setLayer(layers::playerBody);
    const Ranger ranger = buildRanger(figure);

    auto& handler = figure.add<PlayerAnimationHandler>();
    handler.animator = ranger.animator;
    handler.guns = ranger.guns;
    hud.controller->playerAnimator = handler;
    hud.controller->guns = ranger.guns;

    auto& thrower = figure.add<GernadeThrow>();
    thrower.Gernade = projectiles::lobbedGrenade();
    // Fixed to the figure and not to a moving part of the model, so a grenade starts from the same
    // place whatever the animation does.
    thrower.origin = figure.addChild("Throwing hand", {0.25f, 1.8f, 0.3f});

    auto& driver = figure.add<FigureDriver>();
    driver.look = look;
    driver.waist = ranger.model.part("waist");
    driver.launchers = addGuns(*look.SpineBone, ranger, hud.aimMarks[rigId::body]);
}

} // namespace

SceneObject& buildBodyRig(Scene& scene, Hud& hud) {
    constexpr float height = 1.85f;
    SceneObject& rig = createRig(scene, "Body");
    // Centred at half its height less `originHeight`, which puts its lower end on the ground.
    rig.add<CapsuleCollider>(0.35f, height, Vec3(0, height / 2 - originHeight, 0));

    SceneObject& viewRoot = rig.addChild("View root", {0, viewRootY, 0});
    // Hangs from the view root, so it sinks with a crouch: from 1.4 above the ground to 0.8.
    rig.get<WeaponController>()->targetPoint = viewRoot.addChild("Chest", inViewRoot(1.4f));
    auto& movement = rig.add<PlayerMovementController>();
    movement.fpsRoot = viewRoot;
    movement.delay = 0.6f;
    movement.speed = 1.8f;
    movement.moveTex = hud.moveHint;
    movement.downTex = hud.crouchIcon;

    SceneObject& turn = viewRoot.addChild("Turn", inViewRoot(1.6f));
    auto& look = turn.add<MouseLookingTPS>();
    look.Operate = true;
    look.root = turn;
    look.SpineBone = turn.addChild("Tilt");
    tuneLook(look, 360, -35, 45);

    SceneObject& boom = look.SpineBone->addChild("Boom");
    // Holds the camera to one side and 2.3 behind. The mask names scenery alone, which leaves out
    // the layers of the player himself.
    boom.add<CameraBoom>(Vec3(0.7f, 0.3f, -2.3f), maskOf(layers::scenery));
    addRigCamera(boom, 52);
    addFigure(rig, look, hud);
    return rig;
}

} // namespace redoubt
