/*
 * Equips a walker with everything it needs to carry and fire weapons. `addArsenal` ties an
 * inventory to the HUD, puts the firer at the eye and a holder under the weapon root, and gathers
 * these with the grenade thrower and melee blade into one `Armoury`. Each entry of the gun list
 * then gets a switched-off object, is built by the function registered for its key, and joins the
 * inventory. Sold guns take their upgrades last, once every weapon exists.
 */
#include "content/weapons/arsenal.h"

#include "content/effects/effects.h"
#include "content/hud/hud.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "content/weapons/armoury.h"
#include "content/weapons/gun_list.h"
#include "platform/assets/model_asset.h"
#include "platform/core/error.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "weapons/guns/gun_spring.h"
#include "weapons/guns/loaded_weapon.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/inventory/ammo_bridge.h"
#include "weapons/inventory/weapon_selector.h"
#include "weapons/melee/melee_weapons.h"
#include "weapons/thrown/grenade_thrower.h"

namespace redoubt {
namespace {

weaponselector& addInventory(SceneObject& walker, const Hud& hud) {
    auto& inventory = walker.add<weaponselector>();
    inventory.grenade = gunList().grenades.get<int>("carried");
    inventory.switchsound = SoundClip("guns/switch");
    inventory.myaudioSource = walker.add<AudioSource>();
    inventory.ammotext = hud.ammoText;
    inventory.grenadetext = hud.grenadeText;
    inventory.AIM = hud.crosshair->object();
    inventory.SniperAim = hud.scope;
    inventory.zoomSlider = hud.zoomSlider;
    hud.zoomSlider->changed.connect(inventory, &weaponselector::OnValueChanged);
    return inventory;
}

/// One firer serves every weapon, so that the automatic-fire setting outlasts a switch.
raycastfire& addFirer(SceneObject& eye, const Hud& hud) {
    auto& firer = eye.addChild("Firer").add<raycastfire>();
    firer.mask = targetLayers();
    const DataNode& melee = gunList().melee;
    // Filled by position, so the order must follow the fields of `strike`.
    firer.strike = {melee.get<float>("damage"), melee.get<float>("reach"), melee.get<float>("spread"),
                    melee.get<float>("push")};
    firer.aim = hud.crosshair;
    firer.impactnormal = effect("impact_dirt");
    firer.impactconcrete = effect("impact_concrete");
    firer.impactwood = effect("impact_wood");
    firer.impactblood = effect("impact_blood");
    firer.impactwater = effect("impact_water");
    firer.impactmetal = effect("impact_metal");
    firer.impactglass = effect("impact_glass");
    firer.impactmelee = effect("impact_melee");
    firer.impactnodecal = effect("impact_plain");
    return firer;
}

SceneObject& addHolder(const WeaponBearer& bearer) {
    SceneObject& holder = bearer.weaponRoot.addChild("Weapons");
    holder.setLayer(layers::viewWeapon);
    auto& spring = holder.add<gunSpring>();
    // The two turns come from different objects: the walker turns left and right, the view tilts
    // up and down.
    spring.yrotator = bearer.walker;
    spring.xrotator = bearer.view;
    spring.rotateamount = -5;
    spring.speed = 1.5f;
    return holder;
}

SceneObject& addGrenadeThrower(SceneObject& holder) {
    const WeaponBench bench(holder.addChild("Grenade thrower"), "throw");
    auto& thrower = bench.object().add<throwgrenade>();
    thrower.projectile = projectiles::thrownGrenade();
    thrower.throwforce = gunList().grenades.get<float>("force");
    // Tied to the clip's length, so a retimed animation keeps its moment of release: a clip of 1 s
    // gives a delay of 0.6 s.
    thrower.ejectdelay = 0.6f * bench.clip("throwAnim").length();
    thrower.throwSound = SoundClip("thrown/pin");
    thrower.myAudioSource = bench.object().add<AudioSource>();
    bench.object().setActive(false);
    return bench.object();
}

SceneObject& addMeleeBlade(SceneObject& holder, raycastfire& firer) {
    const WeaponBench bench(holder.addChild("Melee blade"), "melee");
    auto& blade = bench.object().add<meleeWeapon>();
    blade.attackSound = SoundClip("melee/swing_1");
    blade.myAudioSource = bench.object().add<AudioSource>();
    blade.attackAnims = {bench.clip("attack1"), bench.clip("attack2")};
    // The same firer that the ray guns use; its `strike` figures were set in `addFirer`.
    blade.weaponfirer = firer;
    bench.object().setActive(false);
    return bench.object();
}

} // namespace

// Takes the model's name from `modelOf`, as the bench does, so that what is read ahead is what
// `addArsenal` will ask for.
void prefetchArsenal() {
    for (const GunList::Weapon& weapon : gunList().weapons) prefetchModel(WeaponBench::modelOf(weapon.key));
}

void addArsenal(const WeaponBearer& bearer, const Hud& hud) {
    weaponselector& inventory = addInventory(bearer.walker, hud);
    bearer.walker.add<WeaponAmmoManagerCS>();

    SceneObject& eye = bearer.mainCamera.object();
    raycastfire& firer = addFirer(eye, hud);
    SceneObject& holder = addHolder(bearer);
    // Within the walker's capsule, so that nothing starts on the far side of a wall.
    SceneObject& launchPoint = eye.addChild("Launch point", {0.02f, -0.04f, 0.25f});
    // Holds only references and lives no longer than this call, so a builder must copy out what it
    // needs rather than keep the `Armoury`. Braces evaluate from left to right, which puts the
    // thrower under the holder before the blade.
    const Armoury armoury{bearer, firer, launchPoint, addGrenadeThrower(holder), addMeleeBlade(holder, firer)};

    WeaponBuilders builders = firearmBuilders();
    // `merge` leaves keys that are already present, so a firearm would win over a hand weapon of
    // the same key.
    builders.merge(handWeaponBuilders());
    for (const GunList::Weapon& weapon : gunList().weapons) {
        const auto builder = builders.find(weapon.key);
        // A list entry without a builder stops the game's setup here, while a builder without an
        // entry is just not called.
        if (builder == builders.end()) throw FatalError("data/guns.yaml: there is no weapon called " + weapon.key);
        SceneObject& object = holder.addChild(weapon.key);
        object.setActive(false);
        builder->second(WeaponBench(object, weapon.key), armoury);
        // The upgrades below look a gun up as `Weapons[model.id]`, so the id of a sold gun must be
        // its place in this list. Skipping an entry here would shift every later weapon.
        inventory.Weapons.push_back(object);
    }
    // A gun that a stage hands out is as good as one fresh from the store.
    for (const GunModel& model : gunList().sold)
        if (const auto specs = inventory.Weapons[model.id]->get<FPSCommonWeaponSpecs>()) specs->takeUpgrades(model);
}

} // namespace redoubt
