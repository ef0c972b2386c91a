/*
 * Builds the explosions, fires, smoke and trails, and maps their names to the functions that make
 * them. The first functions return particle styles scaled by a size, `addBlast` and `addFire`
 * combine these into whole effects, and the recipes at the end add sound, light and a lifetime. A
 * recipe with `ShortLived` removes itself, while the others last as long as their object.
 */
#include "battle/scenery/dressing.h"
#include "battle/scenery/effect_behaviour.h"
#include "content/effects/ingredients.h"
#include "content/layers.h"

namespace redoubt::effects {
namespace {

// Also the life of the scorch mark, so that an explosion's object does not go before its mark
// does.
constexpr float blastSeconds = 10;

// The pieces start fast and the strong drag soon stops them, which gives a ball that bursts open
// and then hangs. Larger ones last longer: 0.43 to 0.76 s at size 2.1, 0.51 to 0.95 s at size 4.
ParticleStyle fireball(int count, float size) {
    return {
        .picture = sprite("fireball"),
        .glow = 0.25f,
        .colors = {rgb(0xffffff), rgb(0xffffff), rgb(0xffe8c8), rgb(0xe08850), rgb(0x40241c, 0.7f), rgb(0x201814, 0)},
        .shadeSpread = 0.15f,
        .size = {size * 0.5f, size * 1.25f},
        .growth = {0.6f, 1, 1.12f, 1.2f, 1.25f},
        .spin = {-60, 60},
        .burst = count,
        .life = {0.35f + size * 0.04f, 0.55f + size * 0.1f},
        .direction = worldUp,
        .spread = {0, 95},
        .speed = {size * 1.5f, size * 8},
        .gravity = -0.9f,
        .drag = 8};
}

// Sets neither `burst` nor `rate`, so the caller has to choose between a single cloud and a steady
// plume.
ParticleStyle smoke(std::uint32_t hex, float opacity, float size, float life) {
    std::vector<Color> colors = thinning(hex, opacity);
    // Starts the puffs invisible, so that they fade in instead of popping up.
    colors.front().a = 0;
    return {.picture = sprite("smoke"),
            .colors = colors,
            .shadeSpread = 0.3f,
            .size = {size * 0.7f, size * 1.1f},
            .growth = {0.45f, 0.9f, 1.2f, 1.45f, 1.65f},
            .angle = {-50, 50},
            .spin = {-14, 14},
            .life = {life * 0.6f, life},
            .direction = worldUp,
            .spread = {0, 14},
            .speed = {size * 0.6f, size},
            .radius = size * 0.15f,
            .gravity = -0.08f,
            .drag = 0.6f};
}

// The lift grows with `size`, so a flame of 0.055 for a lighter does not shoot up like that of a
// bonfire.
ParticleStyle flames(float size, float rate) {
    return {.picture = sprite("flame"),
            .glow = 0.3f,
            .colors = {rgb(0xffffff, 0), rgb(0xffffff), rgb(0xffe0b0, 0.95f), rgb(0xff9860, 0.7f), rgb(0xb04020, 0)},
            .size = {size * 0.65f, size * 1.1f},
            .growth = {0.7f, 1, 0.8f, 0.35f},
            .angle = {-14, 14},
            .spin = {-25, 25},
            .rate = rate,
            .life = {0.4f, 0.75f},
            .direction = worldUp,
            .spread = {0, 12},
            .speed = {size * 0.8f, size * 2},
            .radius = size * 0.4f,
            .gravity = -0.2f * size};
}

/// Spikes that a blast throws out ahead of its fireball, which break its round outline.
ParticleStyle spikes(std::uint32_t hex, int count, float size) {
    return {.picture = sprite("mist"),
            .colors = {rgb(hex), rgb(hex), rgb(hex, 0.85f), rgb(hex, 0.5f), rgb(hex, 0)},
            .shadeSpread = 0.3f,
            .size = {size * 0.25f, size * 0.45f},
            .growth = {0.6f, 1, 1.4f, 1.8f},
            .stretch = 0.32f,
            .burst = count,
            .life = {0.35f, 0.6f},
            .direction = worldUp,
            .spread = {12, 70},
            .speed = {size * 7, size * 12},
            .gravity = 0.5f,
            .drag = 3};
}

/// `size` is about the radius of the fireball.
void addBlast(SceneObject& effect, float size) {
    // `wreck` and `barrelBlast` put a blast and a fire on the same object, so the component may be
    // there already.
    effect.getOrAdd<Upright>();
    const Vec3 heart = worldUp * (size * 0.25f);
    addParticles(effect, flash("star", size * 2.6f, 0.1f), heart * 2.0f);
    addParticles(effect, fireball(11, size), heart);
    addParticles(effect, spikes(0x40342c, 9, size));
    ParticleStyle embers = sparks(26, size * 0.05f, 14 + size * 5);
    embers.stretch = 0.06f;
    addParticles(effect, embers, heart);
    addParticles(effect, fragments("chip", 0x4a4038, 20, size * 0.12f, 8 + size * 2), heart);

    ParticleStyle cloud = smoke(0x7c746c, 0.72f, size * 1.2f, 2.8f + size * 0.5f);
    // Goes in after the transparent first color, so the cloud still fades in but then shows a dark
    // brown before it turns grey.
    cloud.colors.insert(cloud.colors.begin() + 1, rgb(0x4a3428, 0.95f));
    // The wide spread and the high speed turn the rising plume into a cloud that is thrown out on
    // all sides.
    cloud.burst = 9;
    cloud.spread = {0, 80};
    cloud.speed = {size * 1.2f, size * 3.4f};
    cloud.drag = 1.9f;
    cloud.gravity = -0.2f;
    addParticles(effect, cloud, heart);

    // The scorch and the dust sit on a child of their own, so that `OnGround` applies to them and
    // not to the fireball.
    SceneObject& ground = effect.addChild("Ground");
    ground.add<OnGround>(maskOf(layers::scenery));
    ParticleStyle scorch = mark("mist", size * 1.9f, blastSeconds);
    scorch.colors = lasting(0x16120e, 0.75f);
    addParticles(ground, scorch);
    ParticleStyle skirt = dust(0xc4b08e, 10, size * 0.95f, size * 6);
    skirt.delay = 0.04f;
    // Measured from straight up, so the dust races outwards almost flat along the ground.
    skirt.spread = {76, 87};
    skirt.speed.low = size * 4;
    skirt.life = {1, 1.9f};
    skirt.drag = 4;
    addParticles(ground, skirt);

    addFlashOfLight(effect, 4, size * 5, 0.4f);
}

// Burns until it is switched off unless a `duration` is given.
void addFire(SceneObject& effect, float size, float duration = unlimited) {
    effect.getOrAdd<Upright>();
    ParticleStyle tongues = flames(size * 1.2f, 26);
    // With a count of 0 there is no burst, and the embers come from `rate` instead.
    ParticleStyle embers = sparks(0, 0.035f, size * 3);
    embers.rate = 6;
    embers.life = {0.7f, 1.4f};
    embers.spread = {0, 30};
    embers.gravity = -0.2f;
    embers.radius = size * 0.4f;
    ParticleStyle plume = smoke(0x55504c, 0.6f, size * 1.4f, 4.5f);
    plume.rate = 3.5f;
    // Ends the supply of all three together; what is in the air still lives out its life. After
    // the 5 s of a barrel the last smoke lasts up to 4.5 s more, so it is gone by 9.5 s, before
    // `blastSeconds` is up.
    tongues.duration = embers.duration = plume.duration = duration;
    addParticles(effect, tongues, worldUp * (size * 0.3f));
    addParticles(effect, embers);
    addParticles(effect, plume, worldUp * size);
}

void smallExplosion(SceneObject& effect) {
    addBlast(effect, 2.1f);
    addSound(effect, "explosions/grenade", 3, 0.75f, 30);
    effect.add<ShortLived>(blastSeconds);
}

void largeExplosion(SceneObject& effect) {
    addBlast(effect, 4);
    addSound(effect, "explosions/vehicle", 1, 0.7f, 55);
    effect.add<ShortLived>(blastSeconds);
}

// Adds no sound, so whoever sets the effect off has to play one.
void barrelBlast(SceneObject& effect) {
    addBlast(effect, 2.6f);
    // A narrow, fast fireball that shoots up out of the round one.
    ParticleStyle column = fireball(6, 2.2f);
    column.spread = {0, 12};
    column.speed = {12, 30};
    addParticles(effect, column);
    addFire(effect, 0.8f, 5);
    effect.add<ShortLived>(blastSeconds);
}

void fireBurst(SceneObject& effect) {
    addParticles(effect, fireball(8, 1.3f));
    addParticles(effect, fragments("splinter", 0x9fd0a0, 10, 0.12f, 4));
    // Burning liquid on the ground: many small flames over a radius of 1.1, which stop shortly
    // before the main fire does.
    ParticleStyle pool = flames(0.8f, 40);
    pool.radius = 1.1f;
    pool.duration = 3;
    addParticles(effect, pool);
    addFire(effect, 1, 3.5f);
    addFlashOfLight(effect, 2, 7, 4);
    addSound(effect, "thrown/bottle_break", 1, 1, 12);
    effect.add<ShortLived>(blastSeconds);
}

void fire(SceneObject& effect) {
    addFire(effect, 0.9f);
    addLight(effect, 1.5f, 6, worldUp).object().add<Lightflicker>();
}

void smallFlame(SceneObject& effect) {
    effect.add<Upright>();
    ParticleStyle tongues = flames(0.055f, 30);
    // Keeps the flame on its rag or lighter while that moves, instead of leaving flames behind.
    tongues.followsObject = true;
    addParticles(effect, tongues);
}

void damageSmoke(SceneObject& effect) {
    effect.add<Upright>();
    ParticleStyle plume = smoke(0x55524f, 0.75f, 1.5f, 2.8f);
    plume.rate = 7;
    addParticles(effect, plume);
}

// Has no `ShortLived`, since the fire goes on after the blast for as long as the object exists.
void wreck(SceneObject& effect) {
    addBlast(effect, 3.4f);
    addFire(effect, 1.4f);
    addSound(effect, "explosions/vehicle", 1, 0.7f, 55);
}

void rocketTrail(SceneObject& effect) {
    ParticleStyle exhaust = flash("star", 0.7f, 0.07f);
    // At 40 a second with a life of 0.07 s, about three flashes overlap at a time, which looks
    // like one flickering jet.
    exhaust.rate = 40;
    exhaust.followsObject = true;
    addParticles(effect, exhaust);
    // Does not follow the rocket, so it stays behind as a trail.
    ParticleStyle wake = dust(0xe8e4de, 0, 0.9f, 0.5f);
    wake.colors = thinning(0xe8e4de, 0.45f);
    wake.rate = 90;
    wake.spread = {0, 180};
    wake.gravity = -0.1f;
    addParticles(effect, wake);
}

void dustTrail(SceneObject& effect) {
    ParticleStyle wake = dust(0xcdb690, 0, 2.2f, 3);
    wake.colors = thinning(0xcdb690, 0.4f);
    // With lives of 1.2 to 2 s, some 8 to 14 puffs are in the air at once.
    wake.rate = 7;
    wake.life = {1.2f, 2};
    wake.radius = 0.6f;
    addParticles(effect, wake);
}

} // namespace

// These names share one table with the impact and weapon effects, so they must differ from the
// names there.
Recipes fireRecipes() {
    return {{"explosion_small", smallExplosion},
            {"explosion_large", largeExplosion},
            {"barrel_blast", barrelBlast},
            {"fire_burst", fireBurst},
            {"fire", fire},
            {"small_flame", smallFlame},
            {"damage_smoke", damageSmoke},
            {"wreck", wreck},
            {"rocket_trail", rocketTrail},
            {"dust_trail", dustTrail}};
}

} // namespace redoubt::effects
