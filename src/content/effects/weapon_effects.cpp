/*
 * Builds the effects that come out of weapons, all laid out along the forward axis, where the
 * shared styles burst upwards. Only the muzzle burst ends by itself; the others carry no lifetime
 * behaviour and last as long as their object is there and switched on. The smoke and the saw's
 * sparks and blood start with a burst of zero, so they throw nothing out merely by being created.
 */
#include "battle/scenery/effect_behaviour.h"
#include "content/effects/ingredients.h"
#include "platform/render/mesh_renderer.h"

namespace redoubt::effects {
namespace {

/// A square that shows a glowing picture, whose top lies along its forward axis.
void addCard(SceneObject& effect, std::string_view picture, Vec3 position, Vec3 angles, Vec2 size) {
    SceneObject& card = effect.addChild("Card", position, angles);
    // The square lies in the x and z plane, so the picture's height goes to z and y stays 1.
    card.setLocalScale({size.x, 1, size.y});
    Material& material = card.add<MeshRenderer>(squareMesh()).material;
    material.picture = sprite(picture);
    material.blend = Material::Blend::transparent;
    material.unlit = true;
}

/// A star across the muzzle and two crossed plumes along it, so that it shows from every side.
void addMuzzleFlash(SceneObject& effect, float length) {
    // Turned by 90 about x, the card stands upright across the barrel instead of lying along it.
    addCard(effect, "star", {0, 0, length * 0.12f}, {90, 0, 0}, Vec2(length * 0.5f));
    // A card is placed by its centre, so half the length forward puts the rear edge at the muzzle:
    // length 1 covers z from 0 to 1.
    for (const float roll : {0.0f, 90.0f})
        addCard(effect, "plume", {0, 0, length / 2}, {0, 0, roll}, {length * 0.36f, length});

    // This one particle never expires, so the halo lasts as long as the flash object. It therefore
    // needs a single steady colour in place of the fading ones, and must follow the object or it
    // would stay behind as the gun moves.
    ParticleStyle halo = flash("glow", length * 0.8f, unlimited);
    halo.glow = 1;
    halo.colors = {rgb(0xffa040, 0.35f)};
    halo.followsObject = true;
    addParticles(effect, halo, {0, 0, length * 0.25f});
    addLight(effect, 1.1f, 3 + length * 3, {0, 0.1f, length * 0.4f});
}

ParticleStyle alongBarrel(ParticleStyle style) {
    style.direction = worldForward;
    return style;
}

ParticleStyle waiting(ParticleStyle style) {
    // Overrides whatever count the style was made with, which is why the callers pass 0.
    style.burst = 0;
    return alongBarrel(std::move(style));
}

// Two lifetimes are nested here. The flame sits on its own child and is gone after 0.06 seconds,
// while the effect stays for 0.8 so that the smoke, which lives up to 0.7, can finish.
void muzzleBurst(SceneObject& effect) {
    SceneObject& flame = effect.addChild("Flash");
    addMuzzleFlash(flame, 1.1f);
    flame.add<ShortLived>(0.06f);
    ParticleStyle puff = alongBarrel(dust(0xd8d4cc, 2, 0.6f, 4));
    puff.colors = thinning(0xd8d4cc, 0.3f);
    puff.life = {0.3f, 0.7f};
    addParticles(effect, puff);
    effect.add<ShortLived>(0.8f);
}

void muzzleSmoke(SceneObject& effect) {
    ParticleStyle puff = waiting(dust(0xe4e0d8, 0, 0.2f, 1.4f));
    puff.colors = thinning(0xe4e0d8, 0.3f);
    puff.life = {0.4f, 0.7f};
    // Negative gravity lets the smoke rise.
    puff.gravity = -0.1f;
    // Goes on the effect itself, not on a child as addParticles would do, so the system is found
    // directly on the object.
    effect.add<ParticleSystem>(puff);
}

// Two overlapping systems. The billows fly at 13 to 16 for up to 0.8 seconds, and the fuel at 5 to
// 9 for at most 0.3, which keeps it within 2.7 of the nozzle.
void flameJet(SceneObject& effect) {
    addParticles(effect, {.picture = sprite("fireball"),
                          .glow = 0.4f,
                          .colors = {rgb(0x90b0ff, 0.3f), rgb(0xfff0d8, 0.6f), rgb(0xffd8a0, 0.7f), rgb(0xffa060, 0.7f),
                                     rgb(0xb85028, 0.55f), rgb(0x302018, 0)},
                          .size = {1, 1.7f},
                          .growth = {0.08f, 0.5f, 0.95f, 1.45f, 2},
                          .spin = {-200, 200},
                          .life = {0.6f, 0.8f},
                          .spread = {0, 3},
                          .speed = {13, 16},
                          .gravity = -0.25f,
                          .drag = 1.3f});
    // The burning fuel between the nozzle and the billows, which alone would leave a gap.
    addParticles(effect, {.picture = sprite("glow"),
                          .glow = 0.5f,
                          .colors = {rgb(0x80a8ff), rgb(0xfff0c0), rgb(0xffc050), rgb(0xff8020, 0)},
                          .size = {0.4f, 0.5f},
                          .growth = {0.25f, 0.7f, 1.2f},
                          .stretch = 0.03f,
                          .life = {0.2f, 0.3f},
                          .spread = {0, 2},
                          .speed = {5, 9}});
}

} // namespace

Recipes weaponRecipes() {
    return {{"muzzle_flash", [](SceneObject& effect) { addMuzzleFlash(effect, 0.34f); }},
            {"muzzle_flash_large", [](SceneObject& effect) { addMuzzleFlash(effect, 1); }},
            {"muzzle_burst", muzzleBurst},
            {"muzzle_smoke", muzzleSmoke},
            {"flame_jet", flameJet},
            {"saw_sparks", [](SceneObject& effect) { addParticles(effect, waiting(sparks(0, 0.02f, 5))); }},
            {"saw_blood", [](SceneObject& effect) { addParticles(effect, waiting(drops(0x9c1410, 0, 0.06f, 3))); }}};
}

} // namespace redoubt::effects
