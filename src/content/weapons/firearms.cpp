/*
 * Builds each firearm from shared pieces. `addGun` adds the component and what all guns have in
 * common; `addRayGun` extends it with the firer, spread and tracers, and `addProjectileGun` with a
 * round and its starting point. The `fit` functions then supply flash, smoke, cases and reload.
 * Each `build` function picks among them and overrides what differs, so its own assignments must
 * follow the shared ones. `firearmBuilders` offers the results by key, and the same key names a
 * gun's fire and reload sounds.
 */
#include "content/effects/ingredients.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "content/weapons/armoury.h"
#include "content/weapons/gun_list.h"
#include "platform/core/format.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/lighting.h"
#include "weapons/guns/belt_guns.h"
#include "weapons/guns/chamber_guns.h"
#include "weapons/guns/flamethrower.h"
#include "weapons/guns/projectile_guns.h"
#include "weapons/guns/pump_guns.h"
#include "weapons/guns/raycast_firer.h"
#include "weapons/guns/shield.h"
#include "weapons/guns/spent_case.h"
#include "weapons/inventory/scope.h"

namespace redoubt {
namespace {

// The sounds of a gun being made ready, passed down to `fit` as `readySound`.
constexpr std::string_view light = "guns/draw_light", heavy = "guns/draw_heavy";
constexpr float aimedWeaponFieldOfView = 36;
constexpr float smallFlash = 0.8f, largeFlash = 1.5f;

// The lambda captures the model's name and the sounds by value, because the template is kept by a
// gun and used long after this call has returned.
Template spentCase(const std::string& model, const std::vector<SoundClip>& sounds) {
    return {"Spent case", [model, sounds](SceneObject& object) {
                object.setLayer(layers::viewWeapon);
                object.add<Model>(model).setCastsShadows(false).setGloss(1);
                object.add<SphereCollider>(0.015f);
                // Far heavier than brass, to suit the push that the guns give it.
                auto& body = object.add<RigidBody>(1.15f);
                body.bounciness = 0.35f;
                body.angularDrag = 1;
                body.maxAngularSpeed = 25;
                auto& source = object.add<AudioSource>();
                source.spatial = true;
                source.volume = 0.35f;
                auto& spent = object.add<shell>();
                spent.myAudioSource = source;
                spent.shellsounds = sounds;
                spent.desiredmask = maskOf(layers::debris);
            }};
}

Template brass() {
    return spentCase("weapons/case", soundVariants("guns/case", 3));
}

Template hull() {
    return spentCase("weapons/hull", soundVariants("guns/shell", 2));
}

/// Tips a port over, so that cases leave sideways rather than past the player's eye.
SceneObject& ejectionPort(const WeaponBench& bench, std::string_view name = "port", float roll = -12) {
    SceneObject& port = bench.part(name);
    port.setLocalAngles({0, 0, roll});
    return port;
}

Ref<ParticleSystem> addSmoke(const WeaponBench& bench, std::string_view at) {
    return bench.addEffect("muzzle_smoke", at).get<ParticleSystem>();
}

// The cone uses the aimed spread, even for shots from the hip. `shot.aimed` is in radians and the
// particle style wants degrees, so 0.01 becomes about 0.57. At speed 45 for a life of 0.14, a
// tracer covers about 6.3 units unless it hits something first.
ParticleSystem& addTracers(const WeaponBench& bench, const Shot& shot) {
    // A streak is drawn behind its particle, so they are born well ahead of the muzzle.
    return bench.object()
        .addChild("Tracers", {0, 0, 2})
        .add<ParticleSystem>(ParticleStyle{.picture = effects::sprite("spark"),
                                           .glow = 0.45f,
                                           .colors = {rgb(0xfff0b8), rgb(0xffc860)},
                                           .size = 0.035f,
                                           .growth = {1, 3},
                                           .stretch = 0.03f,
                                           .life = 0.14f,
                                           .spread = {0, glm::degrees(shot.aimed)},
                                           .speed = 45,
                                           .collidesWith = targetLayers()});
}

// The flash starts switched off, but the smoke's object stays active. Guns with two muzzles don't
// use this, as it fills a single flash and a single smoke.
void fitMuzzle(Gun& gun, const WeaponBench& bench, float flashScale = smallFlash) {
    gun.muzzle = bench.addHiddenEffect("muzzle_flash", "muzzle", flashScale);
    gun.muzzlesmoke = addSmoke(bench, "muzzle");
}

// Needs a part called "port" in the model, and tips it by the default roll. A gun that wants
// another roll must call `ejectionPort` again afterwards.
void fitCases(Gun& gun, const WeaponBench& bench, Template spent, float delay = 0) {
    gun.shell = std::move(spent);
    gun.shellPos = ejectionPort(bench);
    gun.shellejectdelay = delay;
}

// The clip has the same name in every model, while the sound follows the key: "rifle" plays
// "guns/rifle_reload".
void fitReload(Gun& gun, const WeaponBench& bench) {
    gun.reloadAnim = bench.clip("reload");
    gun.reloadSound = SoundClip(format("guns/{}_reload", bench.key));
}

// Includes `fitReload`, so a builder needs just one of the two. The model must have a "magazine"
// part.
void fitMagazine(Gun& gun, const WeaponBench& bench) {
    fitReload(gun, bench);
    gun.clipShell = bench.part("magazine");
}

// The root of every firearm here. `fitLoaded` sets the hip pose and the common clips, and the
// aimed pose is added from a second marker, "aimEye". The values set here are defaults that a
// builder may replace once this returns.
template <class Kind>
Kind& addGun(const WeaponBench& bench, const Armoury& armoury, std::string_view readySound) {
    auto& gun = bench.object().add<Kind>();
    bench.fitLoaded(gun, armoury, readySound);
    gun.aimposition = bench.positionFor("aimEye");
    gun.weaponaimFOV = aimedWeaponFieldOfView;
    gun.fireSound = SoundClip(format("guns/{}_fire", bench.key));
    return gun;
}

template <class Kind>
Kind& addRayGun(const WeaponBench& bench, const Armoury& armoury, std::string_view readySound) {
    auto& gun = addGun<Kind>(bench, armoury, readySound);
    // Spread, range and pellets come from the "shot" entry of the gun list, so they are tuned
    // there and not in the builders. The same figures shape the tracers, which keeps the streaks
    // in line with the aimed shots.
    const auto shot = bench.numbers().get<Shot>("shot");
    gun.weaponfirer = armoury.firer;
    gun.spreadNormal = shot.spread;
    gun.spreadAim = shot.aimed;
    gun.range = shot.range;
    gun.projectilecount = shot.pellets;
    gun.tracers = addTracers(bench, shot);
    return gun;
}

// For guns that launch something rather than cast a ray, so no firer, spread or tracers are set.
// The round leaves from the launch point that all of the walker's weapons share, not from the
// model's muzzle. Reloading is already fitted here.
template <class Kind>
Kind& addProjectileGun(const WeaponBench& bench, const Armoury& armoury, std::string_view readySound, Template round) {
    auto& gun = addGun<Kind>(bench, armoury, readySound);
    gun.projectile = std::move(round);
    gun.projectilePos = armoury.launchPoint;
    fitReload(gun, bench);
    return gun;
}

void fitSelfLoader(Gun& gun, const WeaponBench& bench) {
    fitMuzzle(gun, bench);
    fitCases(gun, bench, brass());
    fitMagazine(gun, bench);
}

// The pump clip must be set first, because the delay of the case is taken from its length: a pump
// of 0.6 s gives 0.27 s, so the hull leaves during the stroke.
void fitPump(PumpGun& gun, const WeaponBench& bench) {
    gun.pumpAnim = bench.clip("pump");
    gun.pumpSound = SoundClip("guns/pump");
    fitMuzzle(gun, bench, largeFlash);
    fitCases(gun, bench, hull(), 0.45f * gun.pumpAnim.length());
}

void buildPistol(const WeaponBench& bench, const Armoury& armoury) {
    fitSelfLoader(addRayGun<genericShooter>(bench, armoury, light), bench);
}

void buildRifle(const WeaponBench& bench, const Armoury& armoury) {
    fitSelfLoader(addRayGun<genericShooter>(bench, armoury, heavy), bench);
}

void buildShield(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<shield>(bench, armoury, heavy);
    fitSelfLoader(gun, bench);
    gun.guardAnim = bench.clip("guard");
    gun.unguardAnim = bench.clip("unguard");
    const DataNode numbers = bench.numbers();
    // Starts with a full clip: with a "clip" of 30, both `clipSize` and `currentammo` become 30.
    // The reserve is read separately on the next line.
    gun.currentammo = gun.clipSize = numbers.get<int>("clip");
    gun.ammo = numbers.get<int>("ammo");
    gun.damage = numbers.get<float>("damage");
    // Replaces the -32 that `fit` gave, so the shield isn't turned aside while running. It would
    // be lost if set before `addRayGun`.
    gun.runYrotation = 0;
}

// Loads shell by shell, so in place of `fitReload` it has a clip to open, one for each shell and
// one to close.
void buildShotgun(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<shotgun>(bench, armoury, heavy);
    fitPump(gun, bench);
    gun.handshell = bench.part("handShell");
    gun.toreloadAnim = bench.clip("open");
    gun.reloadonceAnim = bench.clip("load");
    gun.reloadlastAnim = bench.clip("close");
    gun.reloadonceSound = SoundClip("guns/reload_insert");
    gun.reloadlastSound = SoundClip("guns/pump");
}

void buildBlaster(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<blaster>(bench, armoury, heavy);
    fitPump(gun, bench);
    // Unlike the shotgun, this pump gun changes a whole magazine, so it takes both sets of
    // fittings.
    fitMagazine(gun, bench);
}

void buildSniper(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<sniper>(bench, armoury, "guns/bolt");
    fitMuzzle(gun, bench, largeFlash);
    fitMagazine(gun, bench);
    gun.ejectshellAnim = bench.clip("bolt");
    // A fixed delay, so it must be tuned by hand if the "bolt" clip is retimed.
    fitCases(gun, bench, brass(), 0.6f);
    bench.object().add<SniperZoomController>().objects = {bench.part("gun")};
}

void buildRevolver(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<revolver>(bench, armoury, light);
    fitMuzzle(gun, bench);
    fitCases(gun, bench, brass(), 0.05f);
    gun.toreloadAnim = bench.clip("open");
    gun.reloadlastAnim = bench.clip("close");
    gun.toreloadSound = SoundClip("guns/reload_open");
    gun.reloadonceSound = SoundClip("guns/reload_insert");
    gun.reloadlastSound = SoundClip("guns/reload_close");
    // Chambers count from 0 but names count from 1: chamber 0 takes "bullet1" and "load1". The
    // model needs a part and a clip for each of `revolver::chambers`.
    for (int chamber = 0; chamber < revolver::chambers; ++chamber) {
        gun.bullets[chamber] = bench.part(format("bullet{}", chamber + 1));
        gun.reloadBAnims[chamber] = bench.clip(format("load{}", chamber + 1));
    }
}

void buildThumper(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<Thumper>(bench, armoury, heavy);
    fitReload(gun, bench);
    fitCases(gun, bench, hull(), 0.4f);
    gun.reload2Anim = bench.clip("reload2");
    gun.reload2Sound = SoundClip("guns/thumper_short_reload");
    // Each barrel has its own flash and smoke at its own marker, in place of the single pair from
    // `fitMuzzle`.
    gun.muzzleLeft = bench.addHiddenEffect("muzzle_flash", "muzzleLeft", largeFlash);
    gun.muzzleRight = bench.addHiddenEffect("muzzle_flash", "muzzleRight", largeFlash);
    gun.muzzlesmokeleft = addSmoke(bench, "muzzleLeft");
    gun.muzzlesmokeright = addSmoke(bench, "muzzleRight");
}

void buildAkimbo(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<akimboShooter>(bench, armoury, light);
    fitReload(gun, bench);
    // Set directly, since `fitCases` would look for a single "port" and this model has two.
    gun.shell = brass();
    gun.runYrotation = 0;
    // Each pistol lists its source, fire clip, port, flash and smoke, in that order. The first
    // reuses the source that `fit` made; the second gets its own, so that shots from one hand
    // don't use up the other's ringing sounds. The second port is rolled by 52 instead of the
    // default -12.
    gun.pistols = {{{gun.fireAudioSource, bench.clip("fire"), ejectionPort(bench, "port1"),
                     bench.addHiddenEffect("muzzle_flash", "muzzle1", smallFlash), addSmoke(bench, "muzzle1")},
                    {bench.addFireSource(), bench.clip("fire2"), ejectionPort(bench, "port2", 52),
                     bench.addHiddenEffect("muzzle_flash", "muzzle2", smallFlash), addSmoke(bench, "muzzle2")}}};
}

void buildMachineGun(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<machinegun>(bench, armoury, heavy);
    fitMuzzle(gun, bench, largeFlash);
    fitCases(gun, bench, brass());
    fitReload(gun, bench);
    gun.reload2Anim = bench.clip("reload2");
    gun.reload2Sound = SoundClip("guns/machinegun_short_reload");
    // The array sets the count, so the model must have a part for each place, from "bullet1" up.
    for (size_t round = 0; round < gun.bullets.size(); ++round)
        gun.bullets[round] = bench.part(format("bullet{}", round + 1));
}

void buildMinigun(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addRayGun<minigun>(bench, armoury, heavy);
    fitSelfLoader(gun, bench);
    // `fitSelfLoader` has made a small flash. The scale is replaced, not multiplied, so it ends at
    // 1.5 and not at 0.8 x 1.5 = 1.2.
    gun.muzzle->setLocalScale(Vec3(largeFlash));
    // Called again only for its effect on the port: the roll of -12 from `fitCases` becomes 12,
    // which tips it the other way.
    ejectionPort(bench, "port", 12);
    gun.servoAudioSource = bench.object().add<AudioSource>();
    gun.servoAudioSource->volume = 0.5f;
    gun.servosound = SoundClip("guns/minigun_servo");
    gun.barrels = bench.part("barrels");
    gun.barrelrotatedirection = {0, 0, 1.15f};
    // Wider than the usual 36 and close to the resting 45, so aiming zooms the weapon very little.
    gun.weaponaimFOV = 43;
}

/// The damage of a gun whose projectile carries the store's figure, which the store cannot raise.
float trackDamage(const WeaponBench& bench) {
    // Only for keys that `gunIdOf` knows, as its result is used without a test.
    return gunList().sold.at(*gunIdOf(bench.key)).damage;
}

void buildBow(const WeaponBench& bench, const Armoury& armoury) {
    // The damage is fixed in the round when the bow is built, so later changes to the store's
    // figures don't reach it.
    auto& gun = addProjectileGun<bow>(bench, armoury, light, projectiles::bowArrow(trackDamage(bench)));
    gun.loadedRound = bench.part("arrow");
    gun.aimAnim = bench.clip("aim");
    gun.unaimAnim = bench.clip("unaim");
    gun.aimSound = SoundClip("guns/bow_draw");
}

void buildCrossbow(const WeaponBench& bench, const Armoury& armoury) {
    addProjectileGun<crossbow>(bench, armoury, light, projectiles::bowArrow(trackDamage(bench))).loadedRound =
        bench.part("arrow");
}

void buildRocketLauncher(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addProjectileGun<RPG>(bench, armoury, heavy, projectiles::shoulderRocket());
    gun.loadedRound = bench.part("rocket");
    fitMuzzle(gun, bench, largeFlash);
}

void buildPulser(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addProjectileGun<pulser>(bench, armoury, heavy, projectiles::pulse());
    // The flash is a part of the model itself, not a copied effect. It is given a light and
    // switched off, as the hidden flashes of other guns are.
    gun.muzzle = bench.part("discharge");
    gun.muzzle->add<Light>().color = rgb(0x58e0ff);
    gun.muzzle->setActive(false);
}

void buildSlugger(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addProjectileGun<slugger>(bench, armoury, heavy, projectiles::slug());
    fitMuzzle(gun, bench, largeFlash);
    fitCases(gun, bench, hull(), 0.1f);
    // Sets the reload clip and sound once more, to the same values that `addProjectileGun` gave;
    // what it adds is the magazine.
    fitMagazine(gun, bench);
}

// Built on `addGun` alone, because it has neither a ray nor a round: the flame's particles meet
// the targets. Ammunition and damage are therefore read from the gun list here.
void buildFlamethrower(const WeaponBench& bench, const Armoury& armoury) {
    auto& gun = addGun<flamethrower>(bench, armoury, heavy);
    fitReload(gun, bench);
    const DataNode numbers = bench.numbers();
    gun.currentammo = gun.clipSize = numbers.get<int>("clip");
    gun.ammo = numbers.get<int>("ammo");
    gun.aimFOV = numbers.get<float>("zoom");
    // Firing is continuous, so the clip must repeat instead of stopping at its end. The player was
    // added by the bench's constructor.
    bench.object().get<ClipPlayer>()->state("fire").wrap = Wrap::loop;

    gun.flames = bench.addEffect("flame_jet", "muzzle");
    // The particle system may sit on the effect's root or below it, but the effect must have one.
    // The damage goes on that same object, beside the particles whose collisions are limited to
    // the target layers.
    ParticleSystem& jet = *gun.flames->getInChildren<ParticleSystem>();
    jet.style.collidesWith = targetLayers();
    jet.object().add<flamedamage>().damage = numbers.get<float>("damage");
    gun.flamelight = bench.part("muzzle").addChild("Flame light", {0, 0, 1.2f});
    gun.flamelight->add<Light>().intensity = 1.5f;
    // Only the light starts switched off; the jet's object is left active.
    gun.flamelight->setActive(false);
}

} // namespace

// The keys must match those of the gun list, since `addArsenal` looks builders up by them and
// throws when one is missing. The order here has no effect, as the map sorts by key and the
// inventory follows the list.
WeaponBuilders firearmBuilders() {
    return {{"pistol", buildPistol},
            {"rifle", buildRifle},
            {"shotgun", buildShotgun},
            {"revolver", buildRevolver},
            {"bow", buildBow},
            {"akimbo", buildAkimbo},
            {"thumper", buildThumper},
            {"crossbow", buildCrossbow},
            {"blaster", buildBlaster},
            {"sniper", buildSniper},
            {"machinegun", buildMachineGun},
            {"slugger", buildSlugger},
            {"pulser", buildPulser},
            {"rpg", buildRocketLauncher},
            {"minigun", buildMinigun},
            {"shield", buildShield},
            {"flamethrower", buildFlamethrower}};
}

} // namespace redoubt
