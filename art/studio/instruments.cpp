/*
 * Builds notes and drum hits from waves and noise by chaining filters, drive and fades, keeping
 * nothing between calls. The note functions share one signature, so a score can hold any of them
 * as an Instrument. Strings, brass and the power chord start from section's detuned saws, and horn
 * and trumpet differ just in what they hand to brass. Many results last longer than the seconds
 * asked for, to leave room for a release.
 */
#include "studio/instruments.h"

#include <algorithm>

#include "studio/foley.h"

namespace art {
namespace {

/// Several players on one note, each a little out of tune with the others.
Sound section(int players, float hz, float seconds, float spread) {
    Sound sound = tone(Wave::Saw, seconds, hz);
    for (int player = 1; player < players; ++player) {
        const Curve pitch = Curve::wander(hz * (1 - spread), hz * (1 + spread), 5, seconds);
        // A random start within one cycle keeps the players' waves from lining up. The extra head
        // is made and then cut off, so the length stays the same.
        const float head = between(0, 1 / hz);
        sound.add(tone(Wave::Saw, seconds + head, pitch).cut(head, head + seconds), 0, 0.8f);
    }
    return sound;
}

Sound brass(float hz, float seconds, float brightness, float attack) {
    constexpr float release = 0.14f;
    const float open = hz * brightness + 300;
    // Keeps the points of lips in order however short the note: with an attack of 0.06 the filter
    // is open at 0.09, and held is at least 0.12.
    const float held = std::max(seconds, attack * 2);
    const Curve lips{{0, hz}, {attack * 1.5f, open}, {held, open * 0.7f}, {held + release, hz}};
    return section(3, hz, held + release, 0.004f).lowPass(lips, 1).faded(attack, release * 1.4f).normalised();
}

} // namespace

Sound strings(float hz, float seconds) {
    constexpr float release = 0.6f;
    return section(5, hz, seconds + release, 0.008f)
        .lowPass(1'500 + hz * 2, 0.5f)
        .faded(std::min(0.4f, seconds / 3), release * 1.3f)
        .normalised();
}

Sound shortStrings(float hz, float seconds) {
    return section(4, hz, seconds + 0.2f, 0.008f).lowPass(Curve::fall(4'200, 1'100, 0.15f)).struck(0.01f).normalised();
}

Sound horn(float hz, float seconds) {
    return brass(hz, seconds, 2.6f, 0.06f);
}

Sound trumpet(float hz, float seconds) {
    return brass(hz, seconds, 5.5f, 0.025f);
}

Sound bass(float hz, float seconds) {
    return layers({{tone(Wave::Sine, seconds, hz), 0.55f},
                   {tone(Wave::Saw, seconds, hz).lowPass(Curve::fall(1'100, 280, 0.2f), 1.2f), 0.6f}})
        .faded(0.006f, seconds * 0.35f);
}

Sound guitar(float hz, float seconds) {
    // A burst of noise that runs round a loop one period long, losing its highs on each trip.
    const int period = samplesIn(1 / hz);
    Sound string = noise(1 / hz).lowPass(2'800).cut(0, seconds + 1.2f);
    for (int i = period + 1; i < string.size(); ++i)
        string.samples[i] = 0.497f * (string.samples[i - period] + string.samples[i - period - 1]);
    // Averaging two neighbouring samples delays the loop by another half sample, so it sounds
    // flat: a period of 100 samples repeats every 100.5, and a speed of 1.005 puts it back in
    // tune.
    const float sounded = sampleRate / (period + 0.5f);
    return string.sped(hz / sounded).highPass(70).faded(0.002f, 0.9f).normalised();
}

Sound powerChord(float hz, float seconds) {
    const float length = seconds + 0.04f;
    // Both notes go through the drive together, so the distortion mixes them; the filters after it
    // trim the harmonics it adds.
    return section(2, hz, length, 0.003f)
        .add(section(2, hz * 1.4983f, length, 0.003f))
        .lowPass(Curve::fall(2'500, 420, length))
        .driven(9)
        .highPass(110)
        .lowPass(3'000, 1.1f)
        .faded(0.003f, length * 0.5f)
        .normalised();
}

Sound bell(float hz, float seconds) {
    return ring(seconds + 0.4f, hz, {1, 1, 2, 3.01f, 5.43f}).normalised();
}

Sound kickDrum() {
    return layers({{thud(0.3f, 62)}, {puff(0.015f, 2'800), 0.25f}}).driven(1.6f);
}

Sound warDrum(float hz) {
    return layers({{thud(0.8f, hz)}, {ring(0.4f, hz, {1.59f, 2.14f, 2.65f}), 0.4f}, {puff(0.06f, 900), 0.35f}})
        .driven(1.5f);
}

Sound snareDrum() {
    return layers({{thud(0.11f, 190), 0.6f}, {noise(0.24f).highPass(1'100).lowPass(8'000).struck()}}).normalised();
}

Sound hiHat() {
    return noise(0.07f).highPass(7'000).struck().normalised();
}

Sound cymbal() {
    return layers({{noise(2.6f).highPass(3'800).lowPass(Curve::fall(14'000, 6'000, 2)).struck(0.003f)},
                   {clang(1.6f, 1'130), 0.12f}});
}

Sound swell(float seconds) {
    // Made as a strike that fades and darkens, then turned round, so it grows, brightens from 900
    // to 6,000 Hz and breaks off.
    return noise(seconds).bandPass(Curve::fall(6'000, 900, seconds), 0.8f).struck(0.02f).reversed().normalised();
}

} // namespace art
