/*
 * Builds the weapons that are swung, held against a target, thrown or placed. Each builder adds
 * the weapon's component to the bench's object, lets the bench fit it with what the armoury
 * provides, and then fills in the clips, sounds and model parts of its own kind. Damage and
 * throwing force come from the weapon's numbers in the data. `handWeaponBuilders` hands the
 * builders out by key.
 */
#include "content/projectiles/projectiles.h"
#include "content/weapons/armoury.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/melee/chainsaw.h"
#include "weapons/thrown/molotov.h"
#include "weapons/thrown/remoter.h"

namespace redoubt {
namespace {

// The setup that the knife, the bat and the flashlight share. `Kind` needs the members
// `weaponfirer` and `fireSounds`; the returned reference lets the caller add its clips. The firer
// belongs to the armoury, so the weapons built with one armoury share it.
template <class Kind>
Kind& addSwungWeapon(const WeaponBench& bench, const Armoury& armoury, std::string_view readySound) {
    auto& weapon = bench.object().add<Kind>();
    bench.fit(weapon, armoury, readySound);
    weapon.weaponfirer = armoury.firer;
    weapon.fireSounds = soundVariants("melee/swing", 3);
    return weapon;
}

void buildKnife(const WeaponBench& bench, const Armoury& armoury) {
    auto& weapon = addSwungWeapon<knife>(bench, armoury, "melee/knife_draw");
    // The knife has two sets of clips, A and B, each with two slashes and a way to hide, plus one
    // clip for changing to each set.
    weapon.fireAnims = {bench.clip("slashA1"), bench.clip("slashA2")};
    weapon.fireAnimsB = {bench.clip("slashB1"), bench.clip("slashB2")};
    weapon.hideAnim = bench.clip("hideA");
    weapon.hideB = bench.clip("hideB");
    weapon.switchA = bench.clip("toA");
    weapon.switchB = bench.clip("toB");
}

void buildBat(const WeaponBench& bench, const Armoury& armoury) {
    auto& weapon = addSwungWeapon<baseballbat>(bench, armoury, "guns/draw_light");
    weapon.fireAnims = {bench.clip("swing1"), bench.clip("swing2")};
    weapon.hideAnim = bench.clip("hide");
    // Lowers the position already there rather than setting a new one, so its x and z stay as they
    // were.
    weapon.retractPos.y -= 0.35f;
}

void buildFlashlight(const WeaponBench& bench, const Armoury& armoury) {
    auto& weapon = addSwungWeapon<flashlight>(bench, armoury, "guns/draw_light");
    weapon.fireAnims = {bench.clip("swing1"), bench.clip("swing2")};
    weapon.hideAnim = bench.clip("hide");
    weapon.idleAnim = bench.clip("idle");
    // The light is a child of the lens, 2.5 along its z axis, and so follows every movement of the
    // flashlight.
    auto& beam = bench.part("lens").addChild("Beam", {0, 0, 2.5f}).add<Light>();
    beam.color = rgb(0xfff2d0);
    beam.range = 6;
}

void buildChainsaw(const WeaponBench& bench, const Armoury& armoury) {
    auto& saw = bench.object().add<chainsaw>();
    bench.fit(saw, armoury, "melee/chainsaw_start");
    saw.hideAnim = bench.clip("hide");
    saw.fireAnim = bench.clip("fire");
    saw.idleAnim = bench.clip("idle");
    // Cutting and idling last as long as the player likes, so both clips must repeat. The hide
    // clip keeps its own wrap mode.
    for (const char* name : {"fire", "idle"}) bench.object().get<ClipPlayer>()->state(name).wrap = Wrap::loop;
    saw.fireSound = SoundClip("melee/chainsaw_cut");
    saw.blade = bench.part("chainTop").get<MeshRenderer>();

    // Uses the same renderer as the saw itself, and takes the upper and lower runs of the chain as
    // separate parts.
    auto& chain = bench.object().add<SawChain>();
    chain.blade = saw.blade;
    chain.outgoing = bench.part("chainTop");
    chain.returning = bench.part("chainBottom");

    // Larger than the bar, so that it reaches what stands at the player's feet.
    SceneObject& bar = bench.part("blade");
    bar.add<BoxCollider>(Vec3(0.4f, 1.2f, 1.1f), Vec3(0, -0.3f, 0.2f)).isTrigger = true;
    // The damage, the trigger box and the sound source all sit on the blade's object, so they move
    // with it.
    auto& teeth = bar.add<triggerdamage>();
    teeth.damage = bench.numbers().get<float>("damage");
    // Both effects are attached to the blade: one for sparks, one for blood.
    teeth.particles = bench.addEffect("saw_sparks", "blade");
    teeth.bloodparticles = bench.addEffect("saw_blood", "blade");
    teeth.impactsound = SoundClip("guns/flame_hit");
    teeth.myAudioSource = bar.add<AudioSource>();
    saw.bladecollider = teeth;
}

void buildFireBottle(const WeaponBench& bench, const Armoury& armoury) {
    auto& weapon = bench.object().add<molotov>();
    // The bottle and the bomb go through `fitLoaded`, where the swung weapons and the chainsaw use
    // `fit`.
    bench.fitLoaded(weapon, armoury, "guns/draw_light");
    weapon.fireSound = SoundClip("thrown/lighter");
    weapon.emptyAnim = bench.clip("empty");
    weapon.reloadAnim = bench.clip("reload");
    weapon.idleAnim = bench.clip("idle");
    // What is thrown is made from this template; the bottle in the hand is the model's own `item`
    // part, set below.
    weapon.projectile = projectiles::bottle();
    weapon.throwforce = bench.numbers().get<float>("force");
    weapon.handmolotov = bench.part("item");
    // The same flame effect serves twice, at the lighter and at the rag. Both start hidden.
    weapon.lighterparticles = bench.addHiddenEffect("small_flame", "lighterFlame", 0.4f);
    weapon.bottleparticles = bench.addHiddenEffect("small_flame", "rag");
}

void buildRemoteBomb(const WeaponBench& bench, const Armoury& armoury) {
    auto& weapon = bench.object().add<remoter>();
    bench.fitLoaded(weapon, armoury, "guns/draw_light");
    // Set after the fitting, so that this value is the one that stands.
    weapon.runYrotation = 0;
    weapon.fireSound = SoundClip("thrown/detonator");
    weapon.placeSound = SoundClip("thrown/place");
    weapon.reloadSound = SoundClip("guns/draw_light");
    weapon.placeAnim = bench.clip("place");
    weapon.mask = targetLayers();
    // The bomb in the hand is a part of the model, while the placed one is made from `bombprefab`.
    weapon.handbomb = bench.part("bomb");
    weapon.bombposition = bench.part("bombPoint");
    weapon.bombprefab = projectiles::remoteBomb();
}

} // namespace

// Nothing is built here: each entry is a function that waits for a bench and an armoury.
WeaponBuilders handWeaponBuilders() {
    return {{"knife", buildKnife},           {"bat", buildBat},
            {"flashlight", buildFlashlight}, {"chainsaw", buildChainsaw},
            {"molotov", buildFireBottle},    {"remote_bomb", buildRemoteBomb}};
}

} // namespace redoubt
