/*
 * Supplies the parts that the recipes combine. The style functions only compute and return a
 * ParticleStyle by value, so a recipe can alter its copy freely before addParticles hands it to a
 * new child object. The add functions are the ones that change the effect: particles and lights go
 * on children, which lets each have its own offset, while a sound goes on the effect itself.
 */
#include "content/effects/ingredients.h"

#include "battle/scenery/effect_behaviour.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/core/random.h"

namespace redoubt::effects {

Picture sprite(std::string_view name) {
    return Picture(format("effects/{}", name));
}

ParticleSystem& addParticles(SceneObject& effect, ParticleStyle style, Vec3 offset) {
    return effect.addChild("Particles", offset).add<ParticleSystem>(std::move(style));
}

Light& addLight(SceneObject& effect, float intensity, float range, Vec3 offset) {
    auto& light = effect.addChild("Light", offset).add<Light>();
    light.color = rgb(0xffa050);
    light.intensity = intensity;
    light.range = range;
    return light;
}

// The light is raised by a tenth of its range, so a range of 5 puts it 0.5 up. The fading
// behaviour goes on the light's own child, not on the effect.
void addFlashOfLight(SceneObject& effect, float intensity, float range, float seconds) {
    addLight(effect, intensity, range, worldUp * (range / 10)).object().add<FadingLight>(seconds);
}

void addSound(SceneObject& effect, std::string_view name, int variants, float volume, float carry) {
    // Seeded from the object's id, so the variant and the pitch follow from which object it is.
    Random chance(effect.id());
    auto& source =
        effect.add<AudioSource>(SoundClip(variants > 1 ? format("{}_{}", name, chance.whole(1, variants)) : name));
    source.volume = volume;
    source.pitch = chance.between(0.92f, 1.08f);
    source.minDistance = carry;
    // The sound needs no call to start it, because it plays when the object awakes.
    source.spatial = source.playOnAwake = true;
}

// The shares are steps through the particle's life and peak at the second. An opacity of 0.8 gives
// 0.44, 0.8, 0.68 and so on down to 0.
std::vector<Color> thinning(std::uint32_t hex, float opacity) {
    std::vector<Color> colors;
    for (const float share : {0.55f, 1.0f, 0.85f, 0.65f, 0.45f, 0.27f, 0.11f, 0.0f})
        colors.push_back(rgb(hex, opacity * share));
    return colors;
}

// Five equal steps and a clear sixth, so the fade happens only between the last two.
std::vector<Color> lasting(std::uint32_t hex, float opacity) {
    std::vector<Color> colors(5, rgb(hex, opacity));
    colors.push_back(rgb(hex, 0));
    return colors;
}

// The arguments are upper guides from which ranges are taken: size 0.5 gives 0.35 to 0.6, and
// speed 5 gives 0.75 to 5. Strong drag and almost no gravity leave the cloud hanging.
ParticleStyle dust(std::uint32_t hex, int count, float size, float speed) {
    return {.picture = sprite("mist"),
            .colors = thinning(hex, 0.8f),
            .shadeSpread = 0.12f,
            .size = {size * 0.7f, size * 1.2f},
            .growth = {0.35f, 0.85f, 1.1f, 1.3f, 1.45f},
            .spin = {-40, 40},
            .burst = count,
            .life = {0.6f, 1.2f},
            .direction = worldUp,
            .spread = {0, 28},
            .speed = {speed * 0.15f, speed},
            .gravity = 0.04f,
            .drag = 5};
}

// Life grows with speed: at speed 5 a piece lasts 0.55 to 0.95 seconds. A recipe that raises the
// speed should check that its object still outlives the pieces.
ParticleStyle fragments(std::string_view picture, std::uint32_t hex, int count, float size, float speed) {
    return {.picture = sprite(picture),
            .colors = lasting(hex),
            .shadeSpread = 0.35f,
            .size = {size * 0.45f, size},
            .spin = {-700, 700},
            .burst = count,
            .life = {0.3f + speed * 0.05f, 0.4f + speed * 0.11f},
            .direction = worldUp,
            .spread = {0, 55},
            .speed = {speed * 0.35f, speed},
            .gravity = 1.2f,
            .drag = 0.5f};
}

// Only the upper end of the life depends on speed, so 8 gives 0.12 to 0.45 seconds.
ParticleStyle sparks(int count, float size, float speed) {
    return {.picture = sprite("spark"),
            .glow = 0.45f,
            .colors = {rgb(0xfff8d8), rgb(0xffd060), rgb(0xff9a30), rgb(0xff5a10, 0)},
            .size = {size * 0.6f, size},
            .stretch = 0.03f,
            .burst = count,
            .life = {0.12f, 0.25f + speed * 0.025f},
            .direction = worldUp,
            .spread = {0, 75},
            .speed = {speed * 0.3f, speed},
            .gravity = 0.8f,
            .drag = 1.5f};
}

// Built on fragments, so a change to the life, spread or gravity there reaches the drops as well.
ParticleStyle drops(std::uint32_t hex, int count, float size, float speed) {
    ParticleStyle style = fragments("spark", hex, count, size, speed);
    style.shadeSpread = 0.15f;
    style.stretch = 0.025f;
    return style;
}

ParticleStyle flash(std::string_view picture, float size, float seconds) {
    return {.picture = sprite(picture),
            .glow = 0.5f,
            .colors = {rgb(0xffffff), rgb(0xffe6b0, 0.9f), rgb(0xffb060, 0)},
            .size = size,
            .growth = {0.8f, 1, 1.05f},
            .burst = 1,
            .life = seconds};
}

ParticleStyle mark(std::string_view picture, float size, float seconds) {
    return {.picture = sprite(picture),
            .facing = ParticleStyle::Facing::flat,
            .colors = lasting(0xffffff),
            .size = {size * 0.85f, size * 1.15f},
            .burst = 1,
            .life = seconds,
            .followsObject = true};
}

} // namespace redoubt::effects
