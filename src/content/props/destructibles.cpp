/*
 * Turns a bare object into a named prop by looking the name up in a table of builder functions. A
 * builder puts the model, colliders and tags on the object or its children, then adds the
 * component that makes the prop break, open or be climbed. Props that break hand that component a
 * `Template` of what takes their place or bursts from them. The lambda in such a template runs
 * only when something builds from it, so no wreck exists while the prop is whole. Both barrels,
 * the crate and the lamp share wreck(), so a change there shows in four props.
 */
#include "content/props/destructibles.h"

#include <map>

#include "battle/player/surroundings.h"
#include "content/effects/effects.h"
#include "content/layers.h"
#include "platform/audio/audio_source.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/model.h"
#include "weapons/props/blast_effects.h"
#include "weapons/props/breakables.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {

namespace {

AudioSource& addSource(SceneObject& object) {
    auto& source = object.add<AudioSource>();
    source.spatial = true;
    return source;
}

// The box is 0.9 high and centred at 0.45, so its underside lies on the prop's origin.
void addDrum(SceneObject& prop, std::string_view model) {
    prop.add<Model>(model);
    // A box of about its girth stands where a capsule would topple.
    prop.add<BoxCollider>(Vec3(0.54f, 0.9f, 0.54f), Vec3(0, 0.45f, 0));
}

Template debris() {
    return {"Debris", [](SceneObject& piece) {
                piece.setLayer(layers::debris);
                piece.add<Model>("props/debris").setCastsShadows(false);
                piece.add<BoxCollider>(Vec3(0.2f, 0.08f, 0.2f));
                piece.add<RigidBody>(0.5f).setAngularVelocity({6, 3, 8});
            }};
}

/// The broken model, which stays, and the effect and sound of its breaking.
Template wreck(const std::string& model, const std::string& breaking, const std::vector<SoundClip>& sounds = {},
               float height = 0.4f) {
    // Captures copies, because the template is built from long after the arguments of this call
    // are gone.
    return {"Wreck", [=](SceneObject& remains) {
                remains.add<Model>(model);
                // The effect and sounds sit on a child, so they come from `height` above the
                // ground while the model stays at the origin.
                SceneObject& spot = remains.addChild("Breaking", {0, height, 0});
                spot.add<Explosion>().Sounds = sounds;
                instantiate(effect(breaking), spot);
            }};
}

// Has no rigid body, unlike the plain barrel.
void buildFuelBarrel(SceneObject& barrel) {
    barrel.setTag("ExplosiveObstacles");
    addDrum(barrel, "props/fuel_barrel");
    auto& blast = barrel.add<ObstacleExplosion>();
    blast.Explosive = true;
    // The wreck hangs on the burst through `Remains`, not on the barrel's own component as in
    // buildBarrel().
    blast.particleEffect = {"Barrel blast", [](SceneObject& burst) {
                                burst.add<Remains>().left = wreck("props/fuel_barrel_broken", "barrel_blast");
                                auto& shards = burst.addChild("Shards", {0, 1.1f, 0}).add<ExplosionObject>();
                                shards.Prefab = debris();
                                shards.Num = 7;
                                shards.Scale = 0;
                                shards.Force = {180, 260, 180};
                                shards.LifeTimeObject = 3;
                            }};
}

// The impact sounds are given twice: to the whole barrel, and to the wreck, which is a separate
// object with its own `Explosion`.
void buildBarrel(SceneObject& barrel) {
    barrel.setTag("metal");
    addDrum(barrel, "props/barrel");
    barrel.add<RigidBody>(9);
    addSource(barrel);
    barrel.add<footsounds>().Sounds = soundVariants("impacts/barrel", 2);
    auto& burst = barrel.add<explosive>();
    burst.spawnobject = wreck("props/barrel_broken", "impact_metal", soundVariants("impacts/barrel", 2));
    burst.explosion = effect("dust_puff");
}

void buildCrate(SceneObject& box) {
    box.setTag("wood");
    box.add<Model>("props/crate");
    box.add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0));
    box.add<crate>().spawnobject = wreck("props/crate_broken", "splinters", soundVariants("impacts/crate_break", 2));
}

// Shared by the whole and the broken lamp, so the post keeps its tag and its collider after the
// light is gone.
void addLampPost(SceneObject& lamp) {
    lamp.setTag("metal");
    lamp.add<CapsuleCollider>(0.12f, 3.2f, Vec3(0, 1.6f, 0));
}

void buildLamp(SceneObject& lamp) {
    lamp.add<Model>("props/lamp");
    addLampPost(lamp);
    lamp.add<breakablelight>().brokenobject = {"Broken lamp", [](SceneObject& broken) {
                                                   // Builds the wreck straight into `broken`, so its
                                                   // model and the post's collider share one object.
                                                   // The height of 2.8 puts the breaking glass near the
                                                   // top of the 3.2 post instead of at the default 0.4.
                                                   wreck("props/lamp_broken", "impact_glass", {}, 2.8f).build(broken);
                                                   addLampPost(broken);
                                               }};
}

void buildLadder(SceneObject& prop) {
    constexpr float height = 4, standOff = 0.5f;
    prop.add<Model>("props/ladder");
    SceneObject& reach = prop.addChild("Reach");
    reach.setLayer(layers::zone);
    // The trigger is 0.3 deep and centred at z 0.25, so it covers z from 0.1 to 0.4, just short of
    // the end points at 0.5.
    reach.add<BoxCollider>(Vec3(0.6f, height, 0.3f), Vec3(0, height / 2, standOff / 2)).isTrigger = true;
    auto& ladder = reach.add<Ladder>();
    ladder.ladderBottom = prop.addChild("Bottom", {0, 0, standOff});
    ladder.ladderTop = prop.addChild("Top", {0, height, standOff});
}

void buildDoor(SceneObject& prop) {
    constexpr float width = 1.2f, height = 2.2f;
    // The leaf's origin is at its edge, x = -0.6, and its collider is centred 0.6 further on, so
    // the closed door spans -0.6 to 0.6 about the prop.
    SceneObject& leaf = prop.addChild("Leaf", {-width / 2, 0, 0});
    leaf.setTag("wood");
    leaf.add<Model>("props/door");
    leaf.add<BoxCollider>(Vec3(width, height, 0.1f), Vec3(width / 2, height / 2, 0));

    // A child of the prop and not of the leaf, so the zone stays in the doorway while the leaf
    // slides.
    SceneObject& reach = prop.addChild("Reach");
    reach.setLayer(layers::zone);
    reach.add<BoxCollider>(Vec3(2, height, 3), Vec3(0, height / 2, 0)).isTrigger = true;
    auto& door = reach.add<door1>();
    door.door = leaf;
    door.moveposition = {width, 0, 0};
    door.myAudioSource = addSource(leaf);
    door.myAudioSource2 = addSource(reach);
    door.moveSound = SoundClip("doors/slide");
    door.actionsound = SoundClip("player/action");
}

// The one list of names: isDestructible() and buildDestructible() both read it, so a new prop
// needs only an entry here. The keys are views, so they must point at text that lasts, as literals
// do.
const std::map<std::string_view, void (*)(SceneObject&)> builders = {
    {"fuel_barrel", buildFuelBarrel}, {"barrel", buildBarrel}, {"crate", buildCrate}, {"lamp", buildLamp},
    {"ladder", buildLadder},          {"door", buildDoor},
};

} // namespace

bool isDestructible(std::string_view name) {
    return builders.contains(name);
}

void buildDestructible(SceneObject& prop, std::string_view name) {
    // Checked first so that the error names the prop, where at() alone would throw a bare
    // std::out_of_range. Names match exactly, case included.
    if (!isDestructible(name)) throw FatalError(format("There is no prop named \"{}\"", name));
    builders.at(name)(prop);
}

} // namespace redoubt
