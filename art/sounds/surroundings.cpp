/*
 * Bakes the sounds of places, vehicles and doors into three folders. Both ambiences come from one
 * function that takes two callbacks, one for the wind and one for a single call, and mixes them
 * into two channels. The others are layers of foley sounds. Continuous noise is generated longer
 * than its loop before looped() brings it to length.
 */
#include <cmath>

#include "studio/foley.h"
#include "studio/mastering.h"
#include "studio/score.h"

namespace art {
namespace {

constexpr float ambienceSeconds = 24;

Sound wind(float lowHz, float highHz, float whistle) {
    // Three seconds more than the loop keeps, and the gust curves span the same stretch so that
    // they last as long as the noise they shape.
    constexpr float seconds = ambienceSeconds + 3;
    const auto gusts = [](float low, float high) { return Curve::wander(low, high, 0.45f, seconds); };
    return layers({{noise(seconds).bandPass(gusts(lowHz, highHz), 0.8f).lowPass(highHz * 3).gain(gusts(0.35f, 1))},
                   {noise(seconds).bandPass(gusts(550, 980), 16).gain(gusts(0, 1)), whistle},
                   {noise(seconds).lowPass(110).highPass(30), 0.4f}})
        .looped(ambienceSeconds);
}

float power(const Sound& sound) {
    // The tiny start keeps the power of pure silence above zero, since ambience() divides by it.
    // The sound must hold at least one sample.
    double sum = 1e-12;
    for (const float sample : sound.samples) sum += sample * sample;
    return static_cast<float>(sum / sound.size());
}

/// Wind in each ear, with calls scattered near and far, on one side and then the other; and, since a few calls can
/// still fall more on one side, the ears brought level.
std::vector<Sound> ambience(const std::function<Sound()>& air, const std::function<Sound()>& call, int calls) {
    Mix mix;
    // Each call has its own slot and starts within the first 70% of it, so calls keep their order
    // and never start together. With 5 calls a slot is 4.8 seconds, and call 2 starts between 9.6
    // and 12.96.
    for (int i = 0; i < calls; ++i)
        mix.add(call().normalised(), (i + between(0, 0.7f)) * ambienceSeconds / calls,
                {between(0.06f, 0.22f), (i % 2 == 0 ? -1 : 1) * between(0.2f, 0.9f), 0.6f});
    std::vector<Sound> channels = mix.channels();
    for (Sound& channel : channels) channel = channel.folded(ambienceSeconds).add(air());
    // Taken before the loop below changes either channel. Powers of 4 and 1 give an even power of
    // 2 and gains of about 0.71 and 1.41, so both ears end at 2.
    const float even = std::sqrt(power(channels[0]) * power(channels[1]));
    for (Sound& channel : channels) channel = channel.gain(std::sqrt(even / power(channel)));
    return channels;
}

Sound desertCall() {
    if (between(0, 1) < 0.3f)
        return cry({0.9f, {{0, 2'100}, {0.1f, 2'700}, {0.9f, 1'800}}, 2'300, 3'100, 0.35f});              // a hawk
    return noise(2.2f).bandPass(between(4'600, 5'600), 14).pulsed(34, 1, 2).faded(0.7f, 0.9f).gain(0.5f); // a cicada
}

Sound birdsong() {
    const float hz = between(2'400, 4'200), seconds = between(0.05f, 0.16f);
    const Curve bend{{0, hz}, {seconds / 2, hz * between(1.1f, 1.4f)}, {seconds, hz * between(0.7f, 1.2f)}};
    // The cast drops the fraction, so a draw of 4.8 gives four chirps. The gap is one and a half
    // chirps long, which leaves a short rest after each.
    return repeated(tone(Wave::Sine, seconds, bend).faded(seconds / 3, seconds / 2), static_cast<int>(between(2, 7)),
                    seconds * 1.5f);
}

void bakeVehicles(SoundFolder vehicles) {
    // 27 clangs at nine a second fill exactly the three seconds of the loop, so the rattle keeps
    // its rhythm across the seam.
    const Sound tracks = repeated(clang(0.09f, 520), 27, 1 / 9.f).folded(3);
    // Three seconds also hold a whole number of firings, 93 at 31 a second, so a change of rate or
    // loop length should keep their product whole.
    vehicles.saveLoop("tank_engine", loudness::engine, layers({{engine(3.2f, 31, 170).looped(3)}, {tracks, 0.22f}}));
    vehicles.saveLoop("humvee_engine", loudness::engine - 2,
                      layers({{engine(3.2f, 58, 260)}, {crackle(3.2f, 700).bandPass(1'600), 0.2f}}).looped(3));
    vehicles.saveLoop("rotor", loudness::engine, rotor(3.25f).looped(3));
    vehicles.saveLoop(
        "turret", loudness::faint,
        layers({{tone(Wave::Saw, 1.2f, 190).bandPass(760, 2)}, {noise(1.2f).bandPass(1'300, 3).pulsed(22, 0.8f), 0.6f}})
            .looped(1));
}

void bakeDoors(SoundFolder doors) {
    const Sound rolling = noise(0.9f).bandPass(340, 2).pulsed(17, 0.5f).faded(0.15f, 0.1f);
    doors.save("slide", loudness::effect - 2,
               layers({{clack(0.6f), 0.7f}, {rolling, 0.7f, 0.05f}, {clang(0.4f, 150), 1, 0.9f}}));
    doors.save("open", loudness::handling,
               layers({{clack(0.9f)}, {creak(0.7f, {{0, 60}, {0.4f, 210}, {0.7f, 150}}, 880), 0.5f, 0.1f}}));
    doors.save("close", loudness::effect - 2, layers({{knock(0.45f)}, {thud(0.2f, 80)}, {click(0.7f), 0.5f, 0.04f}}));
}

} // namespace

void bake(Oven& oven) {
    SoundFolder places(oven, "ambience");
    places.saveChannels("desert", loudness::ambience, ambience([] { return wind(220, 620, 0.4f); }, desertCall, 5),
                        Playback::Loop);
    places.saveChannels("highland", loudness::ambience, ambience([] { return wind(420, 1'300, 0.08f); }, birdsong, 15),
                        Playback::Loop);
    bakeVehicles({oven, "vehicles"});
    bakeDoors({oven, "doors"});
}

} // namespace art
