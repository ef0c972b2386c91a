/*
 * Turns a first-person model into a weapon that can be held. The constructor adds the model and
 * its clip player and moves the object so that the "hipEye" marker meets the eye. `fit` then fills
 * a weapon component with poses, sounds, cameras and the walker's shared objects, and `fitLoaded`
 * builds on it for guns with ammunition. Effects hang from named parts, so a model must have each
 * part that its builder asks for.
 */
#include "content/weapons/armoury.h"

#include "content/effects/effects.h"
#include "content/layers.h"
#include "content/weapons/gun_list.h"
#include "platform/render/camera.h"
#include "weapons/guns/loaded_weapon.h"

namespace redoubt {
namespace {

constexpr float weaponFieldOfView = 45;
constexpr float gloss = 0.6f;
// From where a weapon is carried.
const Vec3 lowered{0.04f, -0.42f, -0.08f};
const Vec3 running{-0.01f, -0.035f, -0.02f};

} // namespace

WeaponBench::WeaponBench(SceneObject& object, std::string_view key)
    : key(key), object_(object), model_(object.add<Model>(modelOf(key))) {
    model_.setCastsShadows(false).setGloss(gloss);
    // Comes after the gloss of the whole model, to take the shine off the hands alone. A model
    // without one of them is passed over.
    for (const char* hand : {"leftHand", "rightHand"})
        if (const Ref<SceneObject> cloth = model_.findPart(hand)) cloth->get<MeshRenderer>()->material.gloss = 0;
    object.add<ClipPlayer>(modelOf(key));
    object.setLocalPosition(positionFor("hipEye"));
}

DataNode WeaponBench::numbers() const {
    return weaponOf(key).numbers;
}

SceneObject& WeaponBench::addEffect(std::string_view name, std::string_view at, float scale) const {
    SceneObject& copy = instantiate(effect(name), part(at));
    // Set on the whole tree, so that an effect's children are drawn by the weapon camera too.
    copy.setLayerOfTree(layers::viewWeapon);
    copy.setLocalScale(Vec3(scale));
    return copy;
}

SceneObject& WeaponBench::addHiddenEffect(std::string_view name, std::string_view at, float scale) const {
    SceneObject& copy = addEffect(name, at, scale);
    copy.setActive(false);
    return copy;
}

AudioSource& WeaponBench::addFireSource() const {
    // Enough for the tails of a machine gun's burst; older ones have fallen well below the newest by then.
    constexpr int ringingShots = 6;
    auto& source = object_.add<AudioSource>();
    source.maxOneShots = ringingShots;
    return source;
}

void WeaponBench::fit(HeldWeapon& weapon, const Armoury& armoury, std::string_view readySound) const {
    weapon.normalposition = positionFor("hipEye");
    // This pose and the next are offsets from the resting one, which must be set first: resting at
    // y = -0.1, they come to -0.52 and -0.135.
    weapon.retractPos = weapon.normalposition + lowered;
    weapon.runposition = weapon.normalposition + running;
    weapon.runXrotation = 14;
    weapon.runYrotation = -32;
    // A floor, not a fixed value: 1 is raised to 1.4, while 2 stays 2.
    weapon.speed = std::max(weapon.speed, 1.4f);
    weapon.weaponnormalFOV = weaponFieldOfView;

    weapon.myAudioSource = object_.add<AudioSource>();
    weapon.fireAudioSource = addFireSource();
    weapon.readySound = SoundClip(readySound);
    weapon.readyAnim = clip("ready");

    weapon.maincamera = armoury.bearer.mainCamera;
    weapon.weaponcamera = armoury.bearer.weaponCamera;
    weapon.player = armoury.bearer.walker;
    weapon.grenadethrower = armoury.grenadeThrower;
    weapon.meleeweapon = armoury.meleeBlade;
}

void WeaponBench::fitLoaded(LoadedWeapon& weapon, const Armoury& armoury, std::string_view readySound) const {
    fit(weapon, armoury, readySound);
    weapon.hideAnim = clip("hide");
    weapon.fireAnim = clip("fire");
    weapon.emptySound = SoundClip("guns/dry_fire");
}

LayerMask targetLayers() {
    return maskOf(layers::scenery, layers::enemy);
}

} // namespace redoubt
