/*
 * Assembles the walking player as nested objects: the rig carries the body and its turning, the
 * view below it tilts, and the sway model below that carries both cameras and the weapon. Movement
 * of an outer object therefore carries the inner ones along. The playercontroller is set up before
 * the view, whose height it supplies, and is then given the view and the sway object. The arsenal
 * comes last because it needs the finished nodes and cameras.
 */
#include "battle/player/look_sensitivity.h"
#include "battle/player/surroundings.h"
#include "battle/player/walker.h"
#include "battle/player/walker_look.h"
#include "content/layers.h"
#include "content/rigs/rig_parts.h"
#include "content/weapons/arsenal.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

namespace {

StateMachine swayMachine() {
    // The 5.5 lies between the walker's normalspeed of 4.2 and its runspeed of 7, and the 0.6 lies
    // below its crouchspeed of 2. Retune these when those speeds change.
    const Condition moving = when::above("speed", 0.6f), fast = when::above("speed", 5.5f);
    const Condition grounded = when::set("grounded");
    StateMachine machine;
    machine.loop("stand").to("air", !grounded).to("walk", moving);
    machine.loop("walk").paced("speed", 4.2f).to("air", !grounded).to("run", fast).to("stand", !moving);
    machine.loop("run").to("air", !grounded).to("walk", !fast);
    // Whenever the way to "land" is open, the way to "stand" is open too, so "land" is listed
    // first. A hop that ends before played(0.6) holds goes straight to "stand".
    machine.once("air").to("land", grounded && when::played(0.6f), 0.05f).to("stand", grounded);
    machine.once("land").to("stand", when::played(), 0.1f);
    return machine;
}

void addSounds(playercontroller& walker) {
    walker.myAudioSource = walker.object().addChild("Feet").add<AudioSource>();
    walker.myAudioSource->volume = 0.6f;
    walker.myAudioSource2 = walker.object().addChild("Voice").add<AudioSource>();
    walker.walkloop = SoundClip("player/walk");
    walker.runloop = SoundClip("player/run");
    walker.crouchloop = SoundClip("player/crouch");
    walker.climbloop = SoundClip("player/climb");
    walker.jumpclip = SoundClip("player/jump");
    walker.landclip = SoundClip("player/land");
    walker.hurtsounds = soundVariants("player/hurt", 4);
}

Camera& addWeaponCamera(SceneObject& holder) {
    auto& camera = holder.addChild("Weapon camera").add<Camera>();
    // Keeping the background leaves the picture drawn so far in place, with the weapon on top.
    camera.background = Camera::Background::keep;
    camera.depth = 1;
    camera.layers = maskOf(layers::viewWeapon);
    camera.nearClip = 0.02f;
    camera.fieldOfView = 45;
    camera.farClip = 20;
    return camera;
}

} // namespace

SceneObject& buildWalker(Scene& scene, Hud& hud) {
    SceneObject& rig = createRig(scene, "playerController");
    rig.add<CharacterController>(0.4f, 1.9f);
    // The turn comes before the step, so that the walker goes where it faces in this very frame.
    rig.add<playerrotate>();
    rig.add<pushbodies>();
    rig.add<LookSensitivity>();

    auto& walker = rig.add<playercontroller>();
    // The same 1.9 that the CharacterController was given; change both together.
    walker.normalHeight = 1.9f;
    walker.crouchHeight = 1.1f;
    walker.cameralowposition = 1;
    walker.normalspeed = 4.2f;
    walker.runspeed = 7;
    walker.crouchspeed = 2;
    walker.climbspeed = 2.6f;
    walker.jumpHeight = 6.2f;
    walker.jumpinterval = 0.2f;
    walker.dampTime = 0.25f;
    walker.falldamage = 10;
    walker.mask = maskOf(layers::scenery);
    walker.healthtext = hud.hitPointsText;
    walker.painflashtexture = hud.painFlash;
    addSounds(walker);

    // No height is set for camerahighposition above, so the view starts at the component's own
    // default.
    SceneObject& view = rig.addChild("View", {0, walker.camerahighposition, 0});
    auto& tilt = view.add<camerarotate>();
    tilt.minimumY = -80;
    tilt.maximumY = 80;
    walker.mycamera = view;
    // Enemies aim at the chest, which sinks with the view.
    rig.get<WeaponController>()->targetPoint = view.addChild("Chest", {0, -0.35f, 0});

    // One animator sways both the head and the weapon.
    SceneObject& sway = view.addChild("Sway");
    // The model must have parts named "head" and "weapon", which are looked up below.
    const Model& nodes = sway.add<Model>("rigs/walker_sway");
    sway.add<Animator>(swayMachine(), AnimationSet(nodes.asset()));
    walker.head = sway;
    // The main camera comes before the weapon's in the tree, which is how the registry tells them apart.
    Camera& camera = addRigCamera(nodes.part("head"), 65);
    Camera& weaponCamera = addWeaponCamera(nodes.part("head"));
    addArsenal({rig, view, nodes.part("weapon"), camera, weaponCamera}, hud);
    return rig;
}

} // namespace redoubt
