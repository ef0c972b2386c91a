/*
 * Assembles an enemy soldier of a given type on a bare object. The type picks a row of a table for
 * the model, the sound of the shot and its flash; the bullet and the lean depend on it as well.
 * The soldier component goes on early because the hit zones, the health bar and the lean are tied
 * to it. A whole ragdoll is laid out at the same time along the parts of the model, with its
 * shapes, bodies and joints switched off until they are wanted.
 */
#include "battle/enemies/enemy_grenade.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/enemies/leaning.h"
#include "battle/enemies/ragdoll.h"
#include "battle/enemies/remains.h"
#include "battle/enemies/soldier_animation.h"
#include "battle/enemies/soldier_look.h"
#include "content/effects/effects.h"
#include "content/enemies/builders.h"
#include "content/enemies/soldier_motion.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "platform/animation/animator.h"
#include "platform/core/format.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/rigid_body.h"

namespace redoubt {
namespace {

struct SoldierKind {
    const char* model;
    const char* fireSound;
    // Null for a type whose weapon gives no flash; buildSoldier then leaves the muzzle flash
    // unset.
    const char* flash;
};

/// By weapon type.
constexpr SoldierKind kinds[] = {
    {"soldiers/rifleman", "enemies/rifle_fire", "muzzle_flash"},
    {"soldiers/raider", "enemies/smg_fire", "muzzle_flash"},
    {"soldiers/gunner", "enemies/machinegun_fire", "muzzle_flash_large"},
    {"soldiers/rocketeer", "enemies/rocket_fire", "muzzle_flash_large"},
    {"soldiers/grenadier", "thrown/pin", nullptr},
};

void buildGrenade(SceneObject& grenade) {
    grenade.setLayer(layers::enemyProjectile);
    grenade.add<Model>("soldiers/grenade");
    grenade.add<CapsuleCollider>(0.05f, 0.32f);
    // Heavy for its size: with this mass the toss lands it about a second before it goes off.
    auto& body = grenade.add<RigidBody>(3.6f);
    body.bounciness = 0.2f;
    body.angularDrag = 0.4f;
    // Half the capsule's length of 0.32 below its middle, so the flame burns at one end.
    instantiate(effect("small_flame"), grenade).setLocalPosition({0, -0.16f, 0});
    grenade.add<GernadeAI>().effect = effect("explosion_small");
}

// A living soldier's ragdoll is there, but disabled.

template <class Shape, class... Arguments>
void addLimbShape(SceneObject& part, Arguments... arguments) {
    part.setLayer(layers::debris);
    part.add<Shape>(arguments...).setEnabled(false);
}

RigidBody& addLimbBody(SceneObject& part, float mass) {
    auto& body = part.add<RigidBody>(mass);
    body.angularDrag = 0.8f;
    body.friction = 0.7f;
    body.setEnabled(false);
    return body;
}

// `to` must have its body already, so a ragdoll is built from the pelvis outwards. The limits are
// angles about x, y and z, and a pair of zeros locks that axis.
RigidBody& hinge(SceneObject& part, float mass, RigidBody& to, Vec3 lower, Vec3 upper) {
    RigidBody& body = addLimbBody(part, mass);
    part.add<Joint>(Ref(to), lower, upper).setEnabled(false);
    return body;
}

/// A limb that hangs `length` below its joint.
RigidBody& hang(SceneObject& part, float radius, float length, float mass, RigidBody& from, Vec3 lower, Vec3 upper) {
    // The shape's middle lies half a length down, which puts its top at the joint: for a forearm
    // of 0.37 that is 0.185 below the elbow.
    addLimbShape<CapsuleCollider>(part, radius, length, Vec3{0, -length / 2, 0});
    return hinge(part, mass, from, lower, upper);
}

/// The root's own body serves as the pelvis, so that the push of his death throws all of him.
void addRagdoll(SceneObject& root, const Model& model) {
    RigidBody& pelvis = addLimbBody(root, 18);
    addLimbShape<BoxCollider>(model.part("hips"), Vec3{0.34f, 0.2f, 0.24f});
    addLimbShape<BoxCollider>(model.part("chest"), Vec3{0.38f, 0.44f, 0.34f}, Vec3{0, 0.23f, -0.03f});
    RigidBody& chest = hinge(model.part("chest"), 20, pelvis, {-22, -35, -18}, {30, 35, 18});
    addLimbShape<SphereCollider>(model.part("head"), 0.13f, Vec3{0, 0.16f, 0});
    hinge(model.part("head"), 5, chest, {-40, -55, -25}, {40, 55, 25});

    for (const bool right : {false, true}) {
        const auto part = [&](const char* name) -> SceneObject& {
            return model.part(format("{}_{}", name, right ? "right" : "left"));
        };
        // Mirrors the sideways limits. The shoulder, 40 in and 100 out, becomes -40 to 100 on the
        // right and -100 to 40 on the left.
        const auto spread = [&](float in, float out) { return right ? Vec2(-in, out) : Vec2(-out, in); };
        const Vec2 shoulder = spread(40, 100), hip = spread(8, 25);
        RigidBody& arm = hang(part("arm"), 0.06f, 0.3f, 3.5f, chest, {-110, -70, shoulder.x}, {45, 70, shoulder.y});
        hang(part("forearm"), 0.05f, 0.37f, 2.5f, arm, {-140, 0, 0}, {0, 0, 0});
        RigidBody& thigh = hang(part("thigh"), 0.085f, 0.44f, 7, pelvis, {-65, -30, hip.x}, {18, 30, hip.y});
        hang(part("shin"), 0.075f, 0.5f, 4.5f, thigh, {0, 0, 0}, {125, 0, 0});
    }
    addLimbShape<BoxCollider>(model.part("weapon"), Vec3{0.14f, 0.16f, 0.6f}, Vec3{0, 0.06f, 0.12f});
    root.add<QZRagdollController>();
    root.add<Toppling>().chest = chest;
}

void addHitZones(EnemySoldier& soldier, const Model& model) {
    // The box ends at his shoulders, standing or ducked, and so never shields the head.
    soldier.object().add<BoxCollider>(Vec3{0.56f, 1.46f, 0.44f}, Vec3{0, 0.73f, 0});
    // A child of the head, so the zone follows the clips and stays apart from the ragdoll's own
    // smaller shape on the head itself.
    SceneObject& head = model.part("head").addChild("Head zone", {0, 0.15f, 0.01f});
    head.add<SphereCollider>(0.17f);
    makeHitZone(head, soldier, "Head", "flesh");
}

void addLooks(SceneObject& root, const Model& model) {
    auto& looks = root.add<EnemyHeadSelector>();
    // Every soldier model has to bring head_1 to head_4 and vest_1 to vest_3 for the selector to
    // draw on.
    for (int number = 1; number <= 4; ++number) looks.heads.emplace_back(model.part(format("head_{}", number)));
    for (int number = 1; number <= 3; ++number) looks.bodies.emplace_back(model.part(format("vest_{}", number)));
}

} // namespace

const char* soldierModel(int type) {
    // Types count from 1 and the table from 0: type 1 is kinds[0], the rifleman. Only 1 to 5 have
    // a row.
    return kinds[type - 1].model;
}

void buildSoldier(SceneObject& root, int type) {
    const SoldierKind& kind = kinds[type - 1];
    const bool throws = type == EnemySoldier::grenadierType;
    const Model& model = addEnemyModel(root, kind.model);
    root.add<PathMover>().groundLayers = maskOf(layers::scenery);

    auto& soldier = root.add<EnemySoldier>();
    soldier.fireOrigin = model.part("muzzle").addChild("Fire origin");
    if (kind.flash) soldier.muzzleFlash = addDormantEffect(model.part("muzzle"), kind.flash);
    if (type == EnemySoldier::heavyType) soldier.bullet = projectiles::enemyRocket();
    if (throws) soldier.bullet = {"Enemy grenade", buildGrenade};
    soldier.fireSound = SoundClip(kind.fireSound);
    // Spreads three sounds over five types: types 1 to 5 get hit_2, hit_3, hit_1, hit_2 and hit_3.
    soldier.hitSound = SoundClip(format("enemies/hit_{}", type % 3 + 1));
    soldier.deadSound = SoundClip("enemies/body_fall");
    soldier.deadClips = soundVariants("enemies/death", 4);
    soldier.breakingParts = {model.part("weapon")};

    addHitZones(soldier, model);
    addHealthBar(soldier, 2.1f);
    addLooks(root, model);
    addRagdoll(root, model);
    // The grenadier's ordinary attack is the throw, so "Fire" sets it off; the others fire with
    // "Fire" and throw with "Gernade".
    root.add<EnemyAnimationController>().animator = animateSoldier(root, kind.model, throws ? "Fire" : "Gernade");
    if (!throws) {
        auto& lean = root.add<AimLean>();
        lean.bend = model.part("bend");
        // Shares the soldier's own fire origin, which must therefore be set before this.
        lean.fireOrigin = soldier.fireOrigin;
    }
    root.add<FadingCorpse>().secondsLeft = EnemySoldier::corpseSeconds;
}

} // namespace redoubt
