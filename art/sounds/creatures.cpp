/*
 * Makes the voices and body sounds of soldiers, the player and animals, and saves them in one
 * folder for each group. Voices go through `cry`, which takes a length, curves for pitch and jaw,
 * a tongue frequency and a rasp; the other sounds are stacked from foley with `layers`. Animals
 * share one path: a Species gives the base values, `call` bends them into a cry, and the `save`
 * lambda names and places the result.
 */
#include "studio/foley.h"
#include "studio/mastering.h"

namespace art {
namespace {

// A higher pitch also shortens the grunt. The player's "hurt" passes 0.82 of the pitch it is
// given, so at 1 it starts near 135 Hz and lasts 0.32 s, against 165 Hz and 0.26 s for a soldier.
Sound grunt(float pitch) {
    return cry({0.26f / pitch,
                {{0, 165 * pitch}, {0.05f, 185 * pitch}, {0.26f, 105 * pitch}},
                Curve::fall(700, 480, 0.2f),
                1'150 * pitch,
                0.4f});
}

// Unlike a grunt, it lasts 0.75 s at any pitch, so the points of its curves always span the whole
// cry.
Sound lastCry(float pitch) {
    const Curve sinking{{0, 190 * pitch}, {0.1f, 250 * pitch}, {0.35f, 195 * pitch}, {0.75f, 85 * pitch}};
    return cry({0.75f, sinking, {{0, 780}, {0.4f, 720}, {0.75f, 430}}, {{0, 1'300 * pitch}, {0.75f, 950}}, 0.45f});
}

Sound bodyFall() {
    return layers(
        {{thud(0.22f, 70)}, {rustle(0.3f), 0.25f}, {thud(0.15f, 90), 0.6f, 0.16f}, {clack(0.8f), 0.25f, 0.2f}});
}

void bakeSoldiers(SoundFolder enemies) {
    enemies.saveVariants("hit", 3, loudness::effect, grunt);
    enemies.saveVariants("death", 4, loudness::effect + 1, lastCry);
    enemies.save("body_fall", loudness::handling, bodyFall());
}

void bakePlayer(SoundFolder player) {
    player.saveVariants("step", 5, loudness::faint, footstep);
    player.saveVariants("hurt", 4, loudness::effect, [](float pitch) { return grunt(pitch * 0.82f); });
    player.save("jump", loudness::faint + 2, layers({{footstep(1.1f)}, {rustle(0.25f), 0.5f}, {grunt(0.85f), 0.25f}}));
    player.save(
        "land", loudness::handling,
        layers({{footstep(0.75f)}, {footstep(0.9f), 0.7f, 0.05f}, {repeated(click(0.7f), 2, 0.05f), 0.2f, 0.06f}}));
    player.save("hit", loudness::hit, layers({{thud(0.25f, 68)}, {puff(0.06f, 1'100), 0.6f}}).driven(2.5f));
    player.save("action", loudness::faint, layers({{rustle(0.15f), 0.4f}, {click(0.7f), 1, 0.08f}}));
    player.save("heal", loudness::handling,
                layers({{slide(0.2f, 1'800, 3'800)}, {click(1.3f), 0.8f, 0.25f}, {puff(0.5f, 5'500), 0.5f, 0.28f}}));
    // Four rustles, each a tenth shorter than the stride, folded to exactly four strides so that
    // the loop comes round in step. A stride of 0.5 gives a loop of 2 s.
    const auto gear = [](float stride) { return repeated(rustle(stride * 0.9f), 4, stride).folded(4 * stride); };
    player.saveLoop("walk", loudness::faint - 6, gear(0.5f));
    player.saveLoop("run", loudness::faint - 3, gear(0.32f));
    player.saveLoop("crouch", loudness::faint - 9, gear(0.7f));
    // The 1.68 is 4 times 0.42; change them together or the climb loses its rhythm where it loops.
    player.saveLoop("climb", loudness::faint,
                    repeated(layers({{clang(0.2f, 420)}, {footstep()}}), 4, 0.42f).folded(1.68f));
}

/// What sets one species' voice apart.
struct Species {
    const char* name;
    // The base that the factors given to `call` multiply.
    float hz;
    float jaw;
    float tongue;
    // Used for attacks, and scaled down for hits and deaths; idle calls bring their own.
    float rasp;
    float breath; // seconds that a long call lasts
};

// `start`, `top` and `end` are factors of the animal's own pitch, which peaks a quarter of the way
// through, just before the jaw is widest. The idle deer goes from 342 Hz up to 418 Hz at 0.15 s
// and down to 323 Hz at 0.6 s.
Sound call(const Species& animal, float seconds, float start, float top, float end, float rasp) {
    const Curve pitch{{0, animal.hz * start}, {seconds * 0.25f, animal.hz * top}, {seconds, animal.hz * end}};
    const Curve jaw{{0, animal.jaw * 0.7f}, {seconds * 0.3f, animal.jaw * 1.15f}, {seconds, animal.jaw * 0.7f}};
    return cry({seconds, pitch, jaw, animal.tongue, rasp});
}

void bakeAnimals(SoundFolder animals) {
    const Species deer{"deer", 380, 850, 1'750, 0.25f, 0.8f}, boar{"boar", 95, 480, 1'500, 0.75f, 0.7f};
    const Species wolf{"wolf", 130, 560, 1'250, 0.8f, 0.9f}, bear{"bear", 72, 400, 820, 0.85f, 1.5f};
    const auto save = [&](const Species& animal, const char* mood, const Sound& sound) {
        animals.save(std::string(animal.name) + "_" + mood, loudness::effect, sound.in({0.9f, 2'500, 1.5f}, 0.15f));
    };

    save(deer, "idle", call(deer, 0.6f, 0.9f, 1.1f, 0.85f, 0.2f).pulsed(11, 0.5f));
    save(boar, "idle", repeated(call(boar, 0.16f, 0.8f, 1.1f, 0.6f, 0.9f), 4, 0.21f));
    // The howl skips `call`, whose early peak wouldn't let it hold its height until 1.5 s.
    save(wolf, "idle", cry({2.4f, {{0, 290}, {0.4f, 470}, {1.5f, 500}, {2.4f, 370}}, 480, 950, 0.04f}).lowPass(1'400));
    save(bear, "idle", repeated(call(bear, 0.6f, 0.7f, 0.85f, 0.6f, 0.9f), 2, 0.7f));

    // Each with how far its voice leaps in pain: a boar squeals and a wolf yelps.
    for (const auto& [animal, leap] : {std::pair{deer, 1.7f}, {boar, 8.f}, {wolf, 6.5f}, {bear, 2.2f}}) {
        save(animal, "attack",
             layers({{call(animal, animal.breath, 1, 1.6f, 0.9f, animal.rasp)}, {puff(0.25f, 1'400), 0.3f}}));
        save(animal, "hit", call(animal, 0.3f, leap * 0.8f, leap, leap * 0.6f, animal.rasp / 2));
        // The thud comes at `breath`, before the cry ends at 1.4 times that: for the deer, at 0.8
        // s of 1.12 s.
        save(animal, "death",
             layers({{call(animal, animal.breath * 1.4f, leap * 0.8f, leap * 0.9f, leap * 0.3f, animal.rasp * 0.7f)},
                     {thud(0.3f, 60), 0.8f, animal.breath}}));
    }

    // Three quick footfalls and a rest in each stride. At 0.5 s they come at 0, 0.1 and 0.2 s, and
    // the loop lasts 2 s.
    const auto gallop = [](float pitch, float stride) {
        return repeated(repeated(footstep(pitch), 3, stride / 5), 4, stride).folded(stride * 4);
    };
    animals.saveLoop("run_light", loudness::handling - 2, gallop(1.5f, 0.36f));
    animals.saveLoop("run_heavy", loudness::handling, gallop(0.75f, 0.5f));
}

} // namespace

void bake(Oven& oven) {
    bakeSoldiers({oven, "enemies"});
    bakePlayer({oven, "player"});
    bakeAnimals({oven, "animals"});
}

} // namespace art
