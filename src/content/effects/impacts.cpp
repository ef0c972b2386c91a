/*
 * Builds what is seen and heard where something is struck, and hands the builders out as a table
 * keyed by template name. Each builder fills the bare object it is given with particle systems on
 * children, in most cases a sound, and exactly one behaviour that sets its lifetime. ShortLived
 * does that for ordinary effects and HitEffectPooling for the two pooled ones. The helpers at the
 * top differ in this: addHole brings ShortLived with it, while the spark and blood helpers leave
 * the lifetime to their caller.
 */
#include "battle/control/object_pool.h"
#include "battle/scenery/effect_behaviour.h"
#include "content/effects/ingredients.h"

namespace redoubt::effects {
namespace {

constexpr float markSeconds = 12;
// Has to outlast the longest particles of the recipes that use it: dust lives up to 1.2 seconds,
// and chips thrown at speed 5 up to 0.95.
constexpr float puffSeconds = 1.5f;
/// Clear of the surface, whose collider is only roughly its drawn shape.
const Vec3 markLift{0, 0.015f, 0};

constexpr std::uint32_t sand = 0xf4e2c2, plaster = 0xf6eee0, timber = 0xd9b078, blood = 0x9c1410;

// Three variants means that the name gets a number, as in "impacts/dirt_2", so each name passed
// here stands for a set of three clips.
void addImpactSound(SceneObject& effect, std::string_view name) {
    addSound(effect, name, 3, 0.55f, 5);
}

// The mark and its object get the same lifetime, since the mark follows the object. A recipe that
// calls this must not add a ShortLived of its own.
void addHole(SceneObject& effect, std::string_view picture, float size) {
    addParticles(effect, mark(picture, size, markSeconds), markLift);
    effect.add<ShortLived>(markSeconds);
}

void addSparkShower(SceneObject& effect) {
    addParticles(effect, flash("star", 0.38f, 0.08f));
    addParticles(effect, sparks(11, 0.03f, 8));
}

void addBloodSpray(SceneObject& effect) {
    ParticleStyle mist = dust(blood, 4, 0.5f, 2.2f);
    // Dust would otherwise hang for 0.6 to 1.2 seconds. Mist and spray share one short range so
    // that they vanish together.
    mist.life = {0.25f, 0.48f};
    mist.spread = {0, 60};
    addParticles(effect, mist);
    ParticleStyle spray = drops(blood, 10, 0.05f, 3.8f);
    spray.life = {0.25f, 0.48f};
    addParticles(effect, spray);
}

void dirt(SceneObject& effect) {
    addParticles(effect, dust(sand, 6, 0.6f, 5));
    addParticles(effect, fragments("chip", 0x8a7050, 9, 0.06f, 5));
    addImpactSound(effect, "impacts/dirt");
    effect.add<ShortLived>(puffSeconds);
}

void concrete(SceneObject& effect) {
    addParticles(effect, flash("star", 0.2f, 0.06f));
    addParticles(effect, dust(plaster, 5, 0.55f, 4));
    addParticles(effect, fragments("chip", 0xbfb4a2, 8, 0.055f, 4.5f));
    addHole(effect, "hole_stone", 0.17f);
    addImpactSound(effect, "impacts/concrete");
}

void wood(SceneObject& effect) {
    addParticles(effect, dust(0xc9ad84, 3, 0.4f, 3));
    addParticles(effect, fragments("splinter", timber, 9, 0.16f, 4.5f));
    addHole(effect, "hole_wood", 0.14f);
    addImpactSound(effect, "impacts/wood");
}

void metal(SceneObject& effect) {
    addSparkShower(effect);
    addParticles(effect, dust(0x9a9a9a, 2, 0.3f, 1.5f));
    addHole(effect, "hole_metal", 0.11f);
    addImpactSound(effect, "impacts/metal");
}

void glass(SceneObject& effect) {
    addParticles(effect, fragments("splinter", 0xdff4ff, 14, 0.1f, 3.5f));
    addHole(effect, "hole_glass", 0.26f);
    addImpactSound(effect, "impacts/glass");
}

void water(SceneObject& effect) {
    ParticleStyle column = drops(0xf0faff, 18, 0.09f, 5);
    // Drops scatter up to 55 from the axis by default; 16 draws them together into a column.
    column.spread = {0, 16};
    addParticles(effect, column);
    addParticles(effect, dust(0xf4fbff, 4, 0.5f, 4.5f));
    ParticleStyle ripple = mark("ring", 1.4f, 1);
    // A mark keeps its colour until near the end. The ripple has to fade while it widens, so it
    // takes the thinning colours and a growth that starts at a tenth of its size.
    ripple.colors = thinning(0xffffff, 0.7f);
    ripple.growth = {0.1f, 0.6f, 0.85f, 1};
    addParticles(effect, ripple, markLift);
    addImpactSound(effect, "impacts/water");
    effect.add<ShortLived>(puffSeconds);
}

void flesh(SceneObject& effect) {
    addBloodSpray(effect);
    // Louder than addImpactSound and with a carry of 12 instead of 5, hence the direct call.
    addSound(effect, "impacts/flesh", 3, 0.7f, 12);
    effect.add<ShortLived>(puffSeconds);
}

void melee(SceneObject& effect) {
    addParticles(effect, dust(plaster, 3, 0.3f, 1.5f));
    addParticles(effect, sparks(5, 0.015f, 3));
    // With a single variant the name is used as it stands, without a number.
    addSound(effect, "melee/hit", 1, 0.8f, 5);
    effect.add<ShortLived>(puffSeconds);
}

void plain(SceneObject& effect) {
    addParticles(effect, dust(plaster, 4, 0.45f, 3));
    addImpactSound(effect, "impacts/ricochet");
    effect.add<ShortLived>(puffSeconds);
}

void splinters(SceneObject& effect) {
    ParticleStyle cloud = dust(0xc9ad84, 7, 1.1f, 3);
    cloud.spread = {0, 100};
    cloud.radius = 0.35f;
    addParticles(effect, cloud);
    addParticles(effect, fragments("splinter", timber, 22, 0.38f, 6));
    effect.add<ShortLived>(puffSeconds);
}

void dustPuff(SceneObject& effect) {
    ParticleStyle cloud = dust(sand, 8, 1.1f, 4);
    // Leaving out the angles near the up axis sends the dust outwards, low over the ground.
    cloud.spread = {55, 88};
    addParticles(effect, cloud);
    effect.add<ShortLived>(puffSeconds);
}

void pooledEnemyHit(SceneObject& effect) {
    addParticles(effect, flash("star", 0.3f, 0.07f));
    addParticles(effect, sparks(4, 0.025f, 5));
    ParticleStyle puff = dust(0xb9a88c, 2, 0.35f, 1.5f);
    // Shortened so that the whole effect is over within half a second, as the sparks last at most
    // 0.375.
    puff.life = {0.3f, 0.48f};
    addParticles(effect, puff);
    effect.add<HitEffectPooling>();
}

// Doesn't use addHole, which would add ShortLived and the 12 second life. One constant feeds both
// the mark and the pooling, so the two end together.
void pooledMetalMark(SceneObject& effect) {
    constexpr float seconds = 4;
    addSparkShower(effect);
    addParticles(effect, mark("hole_metal", 0.14f, seconds), markLift);
    addImpactSound(effect, "impacts/metal");
    effect.add<HitEffectPooling>().lifeTime = seconds;
}

} // namespace

// The map holds views of its keys and plain function pointers, so names must be literals or live
// as long, and a recipe can't capture anything.
Recipes impactRecipes() {
    return {{"impact_dirt", dirt},
            {"impact_concrete", concrete},
            {"impact_wood", wood},
            {"impact_metal", metal},
            {"impact_glass", glass},
            {"impact_water", water},
            {"impact_blood", flesh},
            {"impact_melee", melee},
            {"impact_plain", plain},
            {"splinters", splinters},
            {"dust_puff", dustPuff},
            {"EnemyHitEffect_Pool", pooledEnemyHit},
            {"MetalDecalPool", pooledMetalMark}};
}

} // namespace redoubt::effects
