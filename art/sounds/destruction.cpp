/*
 * Makes the sounds of bullets striking surfaces, things breaking, and explosions with the aircraft
 * and rockets around them. Each surface has a function from pitch to Sound, which `saveVariants`
 * calls to make several takes of one impact. In `layers`, an entry gives a sound, then its level,
 * then its start in seconds. Explosions are mostly built in place from shared foley, with later
 * layers for what falls or burns after the blast.
 */
#include "studio/foley.h"
#include "studio/mastering.h"

namespace art {
namespace {

Sound concrete(float pitch) {
    return layers(
        {{puff(0.04f, 2'600 * pitch)}, {thud(0.07f, 210 * pitch), 0.6f}, {debris(0.35f, 3'400 * pitch), 0.4f, 0.02f}});
}

Sound dirt(float pitch) {
    return layers({{thud(0.12f, 110 * pitch)}, {puff(0.16f, 850 * pitch), 0.7f}, {debris(0.3f, 1'900), 0.22f, 0.05f}});
}

Sound metal(float pitch) {
    return layers({{clang(0.32f, 980 * pitch)}, {thud(0.05f, 260), 0.5f}});
}

Sound wood(float pitch) {
    return layers({{knock(pitch)}, {debris(0.14f, 2'300 * pitch), 0.5f}});
}

Sound flesh(float pitch) {
    return layers({{thud(0.13f, 105 * pitch)},
                   {noise(0.1f).bandPass(Curve::fall(2'000 * pitch, 500, 0.06f), 2).struck(), 0.8f}})
        .driven(2);
}

// The bubbles rise in pitch and follow one another without a gap, as each lasts the 0.07 s that
// separates them.
Sound water(float pitch) {
    const Sound bubble = tone(Wave::Sine, 0.07f, {{0, 450 * pitch}, {0.07f, 1'200 * pitch}}).struck(0.003f);
    return layers(
        {{noise(0.4f).bandPass(2'600 * pitch, 0.7f).struck(0.012f)}, {repeated(bubble, 3, 0.07f).struck(), 0.8f}});
}

// One curve steers both the tone and the band of noise, so the two slide down together. Only this
// whine is pulsed; the concrete hit beneath it stays whole.
Sound ricochet(float pitch) {
    const Curve whine = Curve::fall(4'300 * pitch, 1'300 * pitch, 0.5f);
    const Sound tumbling = layers({{tone(Wave::Sine, 0.55f, whine)}, {noise(0.55f).bandPass(whine, 14)}});
    return layers({{concrete(pitch)}, {tumbling.pulsed(85, 0.5f).struck(0.03f), 0.6f}});
}

Sound splintering(float pitch) {
    return layers({{thud(0.2f, 95)},
                   {debris(0.3f, 1'800 * pitch), 1},
                   {knock(0.7f * pitch)},
                   {bouncing(knock(1.3f * pitch), 0.17f), 0.5f, 0.16f},
                   {bouncing(knock(0.95f * pitch), 0.2f), 0.45f, 0.27f}});
}

// The jet is nearest at 1.7 s, where both the loudness and the brightness of the roar peak, and
// the whine drops in pitch around that moment. To move the pass, move the times in all three
// curves. `nearness` is zero at both ends, so the clip starts and stops in silence.
Sound jetPass() {
    constexpr float seconds = 4.5f;
    const Curve nearness{{0, 0}, {1, 0.2f}, {1.7f, 1}, {2.3f, 0.7f}, {3.2f, 0.2f}, {seconds, 0}};
    return layers({{noise(seconds).lowPass({{0, 900}, {1.7f, 4'200}, {2.5f, 900}, {seconds, 250}})},
                   {noise(seconds).lowPass(170).gain(Curve::wander(0.5f, 1, 20, seconds)), 0.9f},
                   {noise(seconds).bandPass({{1.3f, 3'900}, {2.2f, 1'700}, {seconds, 1'400}}, 25), 0.5f}})
        .gain(nearness);
}

void bakeImpacts(SoundFolder impacts) {
    // The element type is a plain function pointer, so a lambda with captures can't be put here.
    // All of these share one loudness; flesh is saved apart because it has another.
    const std::pair<const char*, Sound (*)(float)> surfaces[] = {{"concrete", concrete}, {"dirt", dirt},
                                                                 {"metal", metal},       {"wood", wood},
                                                                 {"water", water},       {"ricochet", ricochet}};
    for (const auto& [name, make] : surfaces) impacts.saveVariants(name, 3, loudness::handling + 1, make);
    impacts.saveVariants("flesh", 3, loudness::effect, flesh);
    impacts.saveVariants("glass", 3, loudness::effect - 2, [](float pitch) { return shatter(0.5f, pitch); });
    impacts.saveVariants("crate_break", 2, loudness::effect + 2, splintering);
    impacts.saveVariants("barrel", 2, loudness::effect, [](float pitch) {
        return layers({{clang(0.8f, 165 * pitch)}, {thud(0.15f, 100), 0.7f}});
    });
    impacts.save("arrow", loudness::effect - 2,
                 layers({{knock(0.9f)}, {tone(Wave::Saw, 0.35f, 46).bandPass(420, 3).struck(), 0.5f}}));
}

void bakeExplosions(SoundFolder explosions) {
    // Inverted, since a larger argument is used for the bigger blasts, such as 1.9 for the
    // airstrike. A variant with pitch 1.25 passes 0.8.
    explosions.saveVariants("grenade", 3, loudness::blast, [](float pitch) { return explosion(1 / pitch); });
    explosions.save("barrel", loudness::blast,
                    layers({{explosion(1.1f)}, {clang(0.9f, 190), 0.3f}, {flames(2.2f).struck(0.2f), 0.4f, 0.1f}}));
    explosions.save("vehicle", loudness::blast,
                    layers({{explosion(1.5f)},
                            {explosion(0.7f), 0.55f, 0.28f},
                            {clang(1.2f, 130), 0.25f},
                            {bouncing(clang(0.4f, 410), 0.3f), 0.13f, 1.1f}}));
    explosions.save("airstrike", loudness::blast, explosion(1.9f));
    explosions.save("jet_pass", loudness::shot, jetPass());
    const Curve falling{{0, 2'500}, {1.4f, 750}};
    // The long fade in makes the whistle swell for 0.9 s as it falls; the short one at the end
    // stops it almost at once.
    explosions.save(
        "bomb_whistle", loudness::effect - 2,
        layers({{tone(Wave::Sine, 1.4f, falling), 0.5f}, {noise(1.4f).bandPass(falling, 12)}}).faded(0.9f, 0.08f));
    // The layers last 1.8 s for a loop of 1.5 s, which leaves `looped` 0.3 s to spare. Keep them
    // longer than the loop.
    explosions.saveLoop(
        "rocket_flight", loudness::engine,
        layers({{noise(1.8f).bandPass(1'100).gain(Curve::wander(0.5f, 1, 80, 1.8f))}, {flames(1.8f), 0.8f}})
            .looped(1.5f));
}

} // namespace

void bake(Oven& oven) {
    bakeImpacts({oven, "impacts"});
    bakeExplosions({oven, "explosions"});
}

} // namespace art
