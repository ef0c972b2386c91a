/*
 * Builds effects by layering shaped noise, tones and rings. Small noises such as puff(), thud()
 * and click() are the parts of larger ones: clack() uses all three, and gunshot() uses clack(),
 * which rocketLaunch() then takes in as well. Many draw random values, so two calls with the same
 * arguments can differ. Mind the order of arguments: a layer lists strength and then start time,
 * while add() takes start time and then strength. Speech is the exception, as it comes from an
 * outside program.
 */
#include "studio/foley.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace art {

Sound puff(float seconds, float hz, float resonance) {
    return noise(seconds).bandPass(hz, resonance).struck();
}

Sound thud(float seconds, float hz) {
    // The pitch drops during the first third of the sound, which gives the blow its weight: at 60
    // Hz it falls from 120 to 48.
    return layers({{tone(Wave::Sine, seconds, Curve::fall(hz * 2, hz * 0.8f, seconds / 3)).struck(0.001f)},
                   {noise(seconds * 0.7f).lowPass(hz * 4).struck(), 0.6f}});
}

Sound click(float pitch) {
    return layers({{puff(0.012f, 4'200 * pitch)},
                   {ring(0.045f, 2'100 * pitch, {1, 1.47f, 2.09f, 2.83f, 3.6f}), 0.5f},
                   {puff(0.02f, 1'100 * pitch, 3), 0.5f}});
}

Sound clack(float pitch) {
    // A light click comes first and the heavy parts follow together 14 milliseconds later, so the
    // ear catches a touch and then the slam.
    return layers({{click(pitch * 1.1f), 0.5f},
                   {puff(0.05f, 1'700 * pitch), 1, 0.014f},
                   {ring(0.11f, 760 * pitch, {1, 1.63f, 2.41f, 3.37f, 4.9f, 6.2f}), 0.55f, 0.014f},
                   {thud(0.07f, 170 * pitch), 0.7f, 0.014f}});
}

Sound slide(float seconds, float fromHz, float toHz) {
    return layers({{noise(seconds).bandPass({{0, fromHz}, {seconds, toHz}}, 4)},
                   {crackle(seconds, 900).bandPass(toHz * 1.7f, 6), 0.7f}})
        .faded(seconds * 0.4f, seconds * 0.2f);
}

Sound rustle(float seconds) {
    return noise(seconds)
        .bandPass(1'500, 0.6f)
        .gain(Curve::wander(0.2f, 1, 40, seconds))
        .faded(seconds * 0.4f, seconds * 0.5f);
}

Sound whoosh(float seconds, float hz) {
    return noise(seconds)
        .bandPass({{0, hz * 0.4f}, {seconds * 0.45f, hz}, {seconds, hz * 0.35f}}, 2)
        .lowPass(hz * 4)
        .faded(seconds * 0.45f, seconds * 0.55f);
}

Sound debris(float seconds, float hz) {
    const Curve rate = Curve::fall(500, 15, seconds * 0.6f);
    return layers({{crackle(seconds, rate).bandPass(hz, 3)}, {crackle(seconds, rate).bandPass(hz * 0.4f, 5), 0.8f}})
        .faded(0.005f, seconds * 0.8f);
}

Sound knock(float pitch) {
    return layers({{ring(0.1f, 290 * pitch, {1, 1.72f, 2.6f, 4.1f})}, {puff(0.03f, 1'400 * pitch, 1.5f), 0.9f}});
}

Sound clang(float seconds, float hz) {
    return layers(
        {{ring(seconds, hz, {1, 1.34f, 1.93f, 2.37f, 2.92f, 3.71f, 4.53f, 5.8f, 7.1f})}, {puff(0.03f, 3'200), 0.9f}});
}

Sound shatter(float seconds, float pitch) {
    Sound sound = layers({{noise(0.12f).highPass(2'200 * pitch).struck()}});
    for (int shard = 0; shard < 26; ++shard) {
        // Squaring the draw crowds the shards towards the start: a draw of 0.5 lands at a quarter
        // of the length. Later shards are weaker, from 0.242 down to 0.022, but never quite
        // silent.
        const float late = std::pow(between(0, 1), 2.f);
        sound.add(ring(0.12f, between(2'400, 6'500) * pitch, {1, 1.52f, 2.3f}), late * seconds, 0.22f * (1.1f - late));
    }
    return sound;
}

Sound creak(float seconds, const Curve& catchesPerSecond, float hz) {
    // Each cycle of the saw is one catch of the hinge, so the curve sets how fast it sticks and
    // slips. Both resonances below filter these same catches and stay in step.
    const Sound catches = tone(Wave::Saw, seconds, catchesPerSecond).gain(Curve::wander(0.4f, 1, 30, seconds));
    return layers({{catches.bandPass(hz, 9)}, {catches.bandPass(hz * 2.3f, 9), 0.6f}})
        .faded(seconds * 0.3f, seconds * 0.3f);
}

Sound footstep(float pitch) {
    return layers({{thud(0.09f, 85 * pitch)},
                   {debris(0.13f, 2'600 * pitch), 0.4f, 0.005f},
                   {noise(0.13f).bandPass(900 * pitch, 0.7f).struck(0.015f), 0.35f, 0.05f}});
}

Sound flames(float seconds) {
    return layers({{noise(seconds).lowPass(Curve::wander(250, 700, 14, seconds)).highPass(40)},
                   {noise(seconds).bandPass(2'400, 0.6f).gain(Curve::wander(0.4f, 1, 9, seconds)), 0.14f},
                   {crackle(seconds, 45).bandPass(2'200, 1.5f), 0.8f}});
}

Sound repeated(const Sound& sound, int count, float gap) {
    Sound result;
    for (int i = 0; i < count; ++i)
        result.add(sound.sped(between(0.93f, 1.07f)), gap * (i + between(0, 0.1f)), between(0.7f, 1));
    return result;
}

Sound bouncing(const Sound& sound, float firstGap) {
    Sound result;
    float at = 0, strength = 1;
    for (int bounce = 0; bounce < 4; ++bounce) {
        result.add(sound.sped(between(0.97f, 1.03f)), at, strength);
        // Each gap shrinks with the strength of the bounce before it. A first gap of 0.2 puts the
        // four landings at 0, 0.2, 0.31 and about 0.37 seconds.
        at += firstGap * strength;
        strength *= 0.55f;
    }
    return result;
}

Sound gunshot(const Report& report) {
    // The blast starts bright and closes quickly. With the default report it falls from 7'000 to
    // 600 Hz in 0.08 seconds.
    const Curve closing = Curve::fall(report.blastHz * 7, report.blastHz * 0.6f, report.blast * 0.5f);
    Sound close = layers({{noise(0.025f).highPass(2'400).struck(0.0001f), report.crack},
                          {noise(report.blast).lowPass(closing).struck(0.0002f)},
                          {puff(report.blast * 0.8f, report.blastHz, 2.5f), 0.6f},
                          {thud(report.blast * 1.2f, report.thumpHz), 0.8f}})
                      .driven(report.drive);
    if (report.body > 0) {
        const float seconds = report.blast * 1.6f;
        const Sound blow =
            tone(Wave::Sine, seconds, Curve::fall(report.thumpHz * 2.4f, report.thumpHz * 0.7f, seconds / 3));
        // Added after the drive has been applied to the other parts, and brought to a normal level
        // first, so that `body` alone sets its strength.
        close.add(blow.struck(0.0015f).normalised(), 0, report.body);
    }
    if (report.ringHz > 0)
        close.add(ring(report.blast * 2.5f, report.ringHz, {1, 1.51f, 2.26f, 3.1f}).normalised(), 0.002f, 0.3f);
    const Sound rumble = noise(report.tail)
                             .lowPass(Curve::fall(report.blastHz * 2.2f, 260, report.tail * 0.6f))
                             .gain(Curve::wander(0.5f, 1, 16, report.tail))
                             .struck(0.03f);
    // Taken before the action is added, so this early echo carries only the shot. The wall echoes
    // further down are made from `close` afterwards and do include the action.
    const Sound echo = close.lowPass(1'100);
    if (report.actionPitch > 0) close.add(clack(report.actionPitch).normalised(), 0.035f, 0.3f);
    Sound shot = layers({{close}, {rumble, 0.2f, 0.02f}, {echo, 0.07f, report.tail * 0.2f}});
    // The wall answers twice, the second time later, duller and weaker: an echo of 0.3 seconds is
    // followed by one at 0.69.
    if (report.echo > 0)
        shot.add(close.lowPass(1'600).normalised(), report.echo, 0.25f)
            .add(close.lowPass(900).normalised(), report.echo * 2.3f, 0.12f);
    // Two filters in a row cut more steeply than one. They come before the room is added, so the
    // room answers the muffled shot.
    if (report.dullHz > 0) shot = shot.lowPass(report.dullHz).lowPass(report.dullHz * 1.5f);
    return shot.in({report.tail, 3'000, 1.4f}, 0.16f);
}

Sound explosion(float size) {
    const float seconds = 1.7f * size;
    const Sound fireball =
        noise(seconds).lowPass(Curve::fall(3'200, 170, seconds * 0.35f)).gain(Curve::wander(0.5f, 1, 28, seconds));
    // Size stretches time and lowers the thud by its square root: size 4 lasts 6.8 seconds before
    // the room, with the thud at 27 Hz instead of 54.
    const Sound blast = layers({{noise(0.07f).highPass(900).struck(0.0002f), 0.6f},
                                {fireball.struck(0.003f)},
                                {thud(0.8f * size, 54 / std::sqrt(size)), 0.8f}})
                            .driven(3.5f);
    const Sound roll = noise(seconds * 1.5f).lowPass(150).gain(Curve::wander(0.3f, 1, 7, seconds * 1.5f));
    return layers({{blast}, {roll.struck(0.2f), 0.45f, 0.1f}, {debris(seconds, 2'300), 0.16f, 0.3f}})
        .in({seconds, 2'000, 2}, 0.25f);
}

Sound rocketLaunch(float pitch) {
    const Sound motor = noise(1.5f)
                            .bandPass(Curve::fall(2'600 * pitch, 450 * pitch, 1), 1.1f)
                            .gain(Curve::wander(0.6f, 1, 70, 1.5f))
                            .struck(0.06f);
    // Fields not named here keep the defaults of Report, so changing those also changes every
    // launch.
    return layers({{gunshot({.crack = 0.3f, .blastHz = 480 * pitch, .blast = 0.25f, .thumpHz = 60})},
                   {motor.driven(2), 0.7f, 0.03f}});
}

Sound engine(float seconds, const Curve& hz, float exhaustHz) {
    // Both filtered layers share this one tone, and the noise is pulsed by the same curve, so all
    // three follow the engine's speed together.
    const Sound firing = tone(Wave::Saw, seconds, hz).gain(Curve::wander(0.65f, 1, 60, seconds));
    return layers({{firing.lowPass(exhaustHz, 2.5f)},
                   {firing.bandPass(exhaustHz * 2.7f, 3), 0.4f},
                   {noise(seconds).bandPass(exhaustHz * 4, 0.8f).pulsed(hz, 0.9f, 4), 0.35f}})
        .driven(2)
        .highPass(25);
}

Sound rotor(float seconds) {
    // Both pulsed layers use this rate, so the low beat and the sharper slap fall together. A loop
    // should hold a whole number of beats, as three seconds do with 36.
    constexpr float bladesPerSecond = 12;
    return layers({{noise(seconds).lowPass(260, 1.4f).highPass(35).pulsed(bladesPerSecond, 0.92f, 4)},
                   {noise(seconds).bandPass(900).pulsed(bladesPerSecond, 0.9f, 10), 0.5f},
                   {tone(Wave::Saw, seconds, 96).lowPass(420), 0.09f},
                   {noise(seconds).bandPass(3'900, 30), 0.05f}});
}

Sound cry(const Cry& shape) {
    // Rasp works in several places at once: it deepens the flutter and the pulsing, adds breath
    // and raises the drive. At 0.3 the flutter dips to 0.7, the pulse depth is 0.24 and the drive
    // 1.6.
    const Sound folds = tone(Wave::Saw, shape.seconds, shape.hz)
                            .gain(Curve::wander(1 - shape.rasp, 1, 140, shape.seconds))
                            .pulsed(Curve::wander(24, 42, 20, shape.seconds), shape.rasp * 0.8f);
    const Sound source = layers({{folds}, {noise(shape.seconds).lowPass(3'500), shape.rasp}});
    return layers({{source.bandPass(shape.jaw, 5)},
                   {source.bandPass(shape.tongue, 7), 0.6f},
                   {source.bandPass(2'550, 9), 0.2f},
                   {folds.lowPass(300), 0.35f}})
        .lowPass(4'200)
        .driven(1 + 2 * shape.rasp)
        .faded(std::min(0.12f, shape.seconds * 0.12f), shape.seconds * 0.6f);
}

Sound speech(const std::string& voice, const std::string& text) {
    constexpr float spokenRate = 16'000;
    constexpr size_t wavHeaderBytes = 44;
    const std::string command = "flite -voice " + voice + " -t \"" + text + "\" -o /dev/stdout";
    FILE* flite = popen(command.c_str(), "r");
    if (!flite) throw std::runtime_error("cannot start flite");
    Sound spoken;
    char header[wavHeaderBytes];
    // The header is read only to get past it. The samples after it are taken as 16-bit mono until
    // the pipe ends, and dividing by 32'768 brings them into the range from -1 to 1.
    if (std::fread(header, sizeof header, 1, flite) == 1)
        for (std::int16_t sample; std::fread(&sample, sizeof sample, 1, flite) == 1;)
            spoken.samples.push_back(sample / 32'768.f);
    // pclose() comes first in the test, so the pipe is closed before either failure throws. A bad
    // exit status and an empty result both count as failure.
    if (pclose(flite) != 0 || spoken.samples.empty()) throw std::runtime_error("flite did not say: " + text);
    // The samples come at 16'000 a second but are held as if at sampleRate, so they are slowed to
    // match. At a sampleRate of 48'000 the factor would be one third.
    return spoken.sped(spokenRate / sampleRate).lowPass(6'500);
}

Sound overRadio(const Sound& voice) {
    // The band of a good handset: wide enough to keep the consonants, which carry the words, and driven only
    // lightly, beside the clean voice, so that the grit does not smear them.
    constexpr float lowestHz = 300, highestHz = 4'500, grit = 0.2f;
    // The carrier's hiss is kept faint: a steady noise under the words is what makes them hardest to follow.
    constexpr float hiss = 0.006f;
    // Filtering the low end twice makes its edge steeper than a single pass would.
    const Sound band = voice.highPass(lowestHz).lowPass(highestHz).highPass(lowestHz);
    const Sound narrow = layers({{band}, {band.driven(2), grit}});
    // The voice and hiss start at 0.02 seconds, under the tail of the key's tone. The closing
    // noise overlaps the end of the voice: for 2 seconds of speech it runs from 1.96 to 2.07,
    // while the voice stops at 2.02. The voice must therefore last at least 0.04 seconds.
    return layers({{tone(Wave::Sine, 0.05f, 1'480).faded(0.004f, 0.01f), 0.16f},
                   {narrow, 1, 0.02f},
                   {noise(narrow.seconds()).bandPass(1'900).faded(0.01f, 0.01f), hiss, 0.02f},
                   {noise(0.11f).bandPass(2'300).faded(0.004f, 0.03f), 0.25f, narrow.seconds() - 0.04f}});
}

} // namespace art
