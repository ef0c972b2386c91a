/*
 * Assembles the armoured enemies: three vehicles that move and a gun post that does not.
 * buildVehicle does what the three have in common, from the mover to the weapons, and the function
 * for each vehicle then adds its armour boxes and its own moving parts. The order matters, because
 * those later steps look up what the first one left behind: the model, the wreck, and the hull as
 * the parent of the nozzle. The gun post shares only the small helpers and gets no mover or rigid
 * body.
 */
#include "battle/enemies/destruction_vehicle.h"
#include "battle/enemies/gun_post.h"
#include "battle/enemies/mounted_weapons.h"
#include "battle/enemies/remains.h"
#include "battle/enemies/vehicle_motion.h"
#include "content/effects/effects.h"
#include "content/enemies/builders.h"
#include "content/enemies/placed_enemies.h"
#include "content/layers.h"
#include "content/projectiles/launchers.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace redoubt {
namespace {

using Kind = DestructionVehicle::enemyType;

struct VehicleBuild {
    Kind kind;
    const char* model;
    const char* engine;
    /// Far below the real thing, for the fixed push of its death to lift it.
    float mass;
    float fastestTumble; ///< Radians a second.
    float roofHeight;
    /// The right one of a pair of places that smoke.
    Vec3 smoke;
};

/// A blast hurts once for each of these that it reaches.
void addArmour(SceneObject& part, CommonEnemyBehaviour& enemy, Vec3 size, Vec3 centre) {
    // A tank has two such parts, hull and turret, so a blast that reaches both hurts it twice.
    part.add<BoxCollider>(size, centre);
    makeHitZone(part, enemy, "normal", "metal");
}

void addWreck(DestructionVehicle& vehicle, SceneObject& hull, const VehicleBuild& build) {
    SceneObject& root = vehicle.object();
    auto& body = root.add<RigidBody>(build.mass);
    // Kinematic and without gravity, so the mover alone places the vehicle and no knock shifts it.
    body.setKinematic(true);
    body.useGravity = false;
    body.maxAngularSpeed = build.fastestTumble;

    auto& wreck = root.add<Wreck>();
    wreck.hull = hull;
    wreck.fire = addDormantEffect(hull, "wreck", {0, build.smoke.y, 0});
    wreck.wreckLayer = layers::debris;
    wreck.lastBlast = effect("explosion_large");
    wreck.secondsLeft = DestructionVehicle::wreckSeconds;
}

DestructionVehicle& buildVehicle(SceneObject& root, const VehicleBuild& build) {
    const Model& model = addEnemyModel(root, build.model);
    SceneObject& hull = model.part("hull");
    auto& mover = root.add<PathMover>();
    mover.turnSpeed = 70;
    if (build.kind != Kind::heli) mover.groundLayers = maskOf(layers::scenery);

    auto& vehicle = root.add<DestructionVehicle>();
    vehicle.selectedType = build.kind;
    // The builders find the hull as this part's parent, so the turret has to hang straight from
    // the hull in each vehicle's model.
    vehicle.nozzle = model.part("turret");
    // The one given place is on the right; the factors on x make the others. For the tank's 0.8
    // they give 0 in the middle and -0.8 on the left.
    vehicle.centerEffect = addDormantEffect(hull, "damage_smoke", build.smoke * Vec3(0, 1, 1));
    vehicle.leftEffect = addDormantEffect(hull, "damage_smoke", build.smoke * Vec3(-1, 1, 1));
    vehicle.rightEffect = addDormantEffect(hull, "fire", build.smoke);
    addHealthBar(vehicle, build.roofHeight + 0.9f);
    addWreck(vehicle, hull, build);

    auto& engine = root.add<AudioSource>(SoundClip(build.engine));
    engine.loop = engine.spatial = true;
    engine.minDistance = build.kind == Kind::heli ? 22 : 10;

    auto& weapons = root.add<TankWeaponController>().WeaponLists;
    weapons.emplace_back(addEnemyMachineGun(model.part("machine_gun_muzzle")).object());
    if (const auto muzzle = model.findPart("muzzle")) weapons.emplace_back(addEnemyRocketLauncher(*muzzle).object());
    return vehicle;
}

void addRunningGear(SceneObject& root, float wheelRadius, Vec2 footprint) {
    const Model& model = *root.get<Model>();
    // There need not be a wreck: a root that has only its model can take running gear too.
    if (const auto wreck = root.get<Wreck>()) wreck->blownOff = model.part("shade");
    auto& gear = root.add<RunningGear>();
    gear.hull = model.part("hull");
    // Counts until a number is missing, so axles are numbered from 1 without gaps; an axle_4 after
    // axle_2 would not be found.
    for (int number = 1; const auto axle = model.findPart(format("axle_{}", number)); ++number)
        gear.axles.push_back(axle);
    gear.dust = instantiate(effect("dust_trail"), *gear.hull);
    // Behind the wheels: for the tank's footprint of 4.6 this is 3.22 back, where half the length
    // would be 2.3.
    gear.dust->setLocalPosition({0, 0.2f, -footprint.y * 0.7f});
    gear.wheelRadius = wheelRadius;
    gear.footprint = footprint;
    gear.groundLayers = maskOf(layers::scenery);
}

} // namespace

void buildTank(SceneObject& root) {
    auto& tank =
        buildVehicle(root, {Kind::tank, tankModel, "vehicles/tank_engine", 18, 0.7f, 2.8f, {0.8f, 1.7f, -2.4f}});
    // Both parts are fetched before the nozzle is replaced, after which it names the ring and no
    // longer the turret.
    SceneObject& turret = *tank.nozzle;
    SceneObject& hull = *turret.parent();
    // The ring takes over the turret's place in the hull, turned by -90 degrees about x, and
    // whatever turns the ring carries the turret along.
    tank.nozzle = hull.addChild("Turret ring", turret.localPosition(), {-90, 0, 0});
    turret.setParent(tank.nozzle.get());
    addArmour(hull, tank, {3.5f, 1.6f, 6.5f}, {0, 0.8f, 0});
    addArmour(turret, tank, {2.5f, 0.85f, 3.4f}, {0, 0.42f, -0.25f});
    addTankRunningGear(root);
}

void addTankRunningGear(SceneObject& root) {
    addRunningGear(root, 0.38f, {2.7f, 4.6f});
}

void buildHumvee(SceneObject& root) {
    auto& car =
        buildVehicle(root, {Kind::humvee, humveeModel, "vehicles/humvee_engine", 14, 1.5f, 2.5f, {0.4f, 1.3f, 1.6f}});
    SceneObject& hull = *car.nozzle->parent();
    addArmour(hull, car, {2.2f, 1.35f, 4.8f}, {0, 0.675f, 0});
    addArmour(hull.addChild("Cabin"), car, {1.9f, 1, 2.3f}, {0, 1.8f, -0.3f});
    addRunningGear(root, 0.48f, {1.9f, 3.2f});
}

void buildHelicopter(SceneObject& root) {
    auto& helicopter =
        buildVehicle(root, {Kind::heli, helicopterModel, "vehicles/rotor", 24, 2.2f, 3, {0.7f, 2.1f, -1.7f}});
    SceneObject& hull = *helicopter.nozzle->parent();
    addArmour(hull, helicopter, {2.6f, 2.9f, 6.6f}, {0, 0.9f, 0.4f});
    // Meets the hull's box without a gap: that one ends at 0.4 - 3.3 = -2.9, and this one starts
    // at -5.4 + 2.5 = -2.9.
    addArmour(hull.addChild("Tail"), helicopter, {0.7f, 1, 5}, {0, 1.4f, -5.4f});
    root.add<Hovering>().hull = hull;
    root.get<Wreck>()->blownOff = hull.findChild("rotor");

    auto& rotors = root.add<ClipPlayer>(helicopterModel);
    rotors.state("fly").wrap = Wrap::loop;
    rotors.playAutomatically = true;
}

void buildGunPost(SceneObject& root, const GunPostTuning& tuning) {
    const Model& model = addEnemyModel(root, "vehicles/gun_post");
    auto& post = root.add<QzFixedGunnerWeaponController>();
    post.health = tuning.health;
    post.damage = tuning.damage;
    post.delayTime = tuning.delayTime;
    post.attackTime = tuning.attackTime;
    post.WeaponLists = {addEnemyMachineGun(model.part("machine_gun_muzzle")),
                        addEnemyRocketLauncher(model.part("muzzle")),
                        addEnemyMachineGun(model.part("second_gun_muzzle"))};
    addHealthBar(post, 3.4f);

    SceneObject& turret = model.part("turret");
    addArmour(turret, post, {1.9f, 1.8f, 1.9f}, {0, 0.75f, 0});
    post.particles = {addDormantEffect(turret, "wreck", {0, 0.9f, 0})};
    auto& wreck = root.add<Wreck>();
    // Only the turret is the wreck's hull; the emplacement stays out of it.
    wreck.hull = turret;
    wreck.wreckLayer = layers::debris;

    SceneObject& emplacement = model.part("emplacement");
    // Scenery without a hit zone: what strikes the emplacement is not passed on to the post.
    emplacement.setLayer(layers::scenery);
    emplacement.setTag("concrete");
    emplacement.add<BoxCollider>(Vec3{3.3f, 0.9f, 3.3f}, Vec3{0, 0.45f, 0});
    emplacement.add<Foundation>();
}

} // namespace redoubt
