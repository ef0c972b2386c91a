/*
 * Makes audio purely by arithmetic: tones, noise, ticks and struck partials are generated as mono
 * samples, then shaped by filters, envelopes and reverberation that work on copies. Mixing with
 * `add` is the one Sound method that alters its own object. Settings that move are read from
 * curves by time in seconds, while buffers are counted in samples. The random sources share one
 * generator, so the order in which sounds are made is part of the result.
 */
#include "studio/sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace art {
namespace {

/// Curves are read once for this many samples wherever the step cannot be heard.
constexpr int controlStep = 16;

enum class Band { Low, Middle, High };

/// A state-variable filter, which stays stable while its frequency sweeps.
Sound filtered(Sound sound, Band band, const Curve& hz, float resonance) {
    const float damping = 1 / resonance;
    float slope = 0, scale = 0, first = 0, second = 0;
    for (int i = 0; i < sound.size(); ++i) {
        if (i % controlStep == 0) {
            // The tangent runs away at half the sample rate, 22,050 Hz. The clamp stops at 20,000,
            // where its argument is about 1.42, short of the quarter turn at 1.57.
            slope = std::tan(tau / 2 * std::clamp(hz.atSample(i), 5.f, 20'000.f) / sampleRate);
            scale = 1 / (1 + slope * (slope + damping));
        }
        const float input = sound.samples[i] + 1e-15f; // keeps the state clear of slow subnormal numbers
        const float middle = scale * (first + slope * (input - second));
        const float low = second + slope * middle;
        first = 2 * middle - first + 1e-20f;
        second = 2 * low - second;
        // Low, damping times middle, and high add up to the input. Scaling the middle band by
        // damping gives its centre a gain of one at whatever resonance.
        sound.samples[i] = band == Band::Low      ? low
                           : band == Band::Middle ? middle * damping
                                                  : input - damping * middle - low;
    }
    return sound;
}

/// What rounds off the jump of a saw or square wave, so that it does not alias.
float softStep(float phase, float step) {
    // A saw reads 1 - 1 just before its wrap and -1 + 1 just after, so both sides meet at 0. A
    // step of 0 takes neither branch, so nothing is divided by it.
    if (phase < step) return -std::pow(phase / step - 1, 2.f);
    if (phase > 1 - step) return std::pow((phase - 1) / step + 1, 2.f);
    return 0;
}

float waveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(tau * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Saw: return 2 * phase - 1 - softStep(phase, step);
        case Wave::Square:
            return (phase < 0.5f ? 1 : -1) + softStep(phase, step) - softStep(std::fmod(phase + 0.5f, 1.f), step);
    }
    return 0;
}

/// Smears a sound in time without colouring it.
void diffuse(Sound& sound, int delay) {
    constexpr float feedback = 0.65f;
    std::vector<float> line(delay);
    for (int i = 0; i < sound.size(); ++i) {
        // The slot holds what was written `delay` samples ago, and must be read for the output
        // before the new value replaces it.
        float& held = line[i % delay];
        const float fed = sound.samples[i] + feedback * held + 1e-15f;
        sound.samples[i] = held - feedback * fed;
        held = fed;
    }
}

} // namespace

// Noise, crackle and wander all draw from this static generator, so adding or lengthening one
// random sound changes those made after it.
float between(float low, float high) {
    static std::minstd_rand numbers(20'240'607);
    return low + (high - low) * static_cast<float>(numbers()) / static_cast<float>(std::minstd_rand::max());
}

// Follows an exponential out to twice `seconds`, then stays level. From 100 to 0 in 1 second it
// reads about 5 at 1 second and 0.25 at 2.
Curve Curve::fall(float from, float to, float seconds) {
    Curve curve(from);
    for (int step = 1; step <= 16; ++step)
        curve.points_.push_back({seconds * step / 8, to + (from - to) * std::exp(-3.f * step / 8)});
    return curve;
}

// Starts midway between the two values. The turn rate must be positive, or time would not advance
// toward the end of the loop.
Curve Curve::wander(float low, float high, float turnsPerSecond, float seconds) {
    Curve curve((low + high) / 2);
    for (float time = 0; time < seconds;) {
        time += between(0.6f, 1.4f) / turnsPerSecond;
        curve.points_.push_back({time, between(low, high)});
    }
    return curve;
}

float Curve::at(float seconds) const {
    // Needs at least one point, and points in order of time. The next point is strictly later than
    // `seconds`, so the division below is by more than zero even where two points share a moment.
    const auto next = std::ranges::upper_bound(points_, seconds, {}, &Point::seconds);
    if (next == points_.begin()) return next->value;
    const Point& last = *(next - 1);
    if (next == points_.end()) return last.value;
    return last.value + (next->value - last.value) * (seconds - last.seconds) / (next->seconds - last.seconds);
}

float Sound::peak() const {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

// The moment must not be negative, as it becomes an index. Samples gained by growing start silent.
Sound& Sound::add(const Sound& other, float at, float gain) {
    const int start = samplesIn(at);
    samples.resize(std::max(size(), start + other.size()));
    for (int i = 0; i < other.size(); ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound Sound::gain(const Curve& level) const {
    Sound result = *this;
    for (int i = 0; i < size(); ++i) result.samples[i] *= level.atSample(i);
    return result;
}

Sound Sound::normalised() const {
    return Sound().add(*this, 0, 1 / std::max(peak(), 1e-9f));
}

Sound Sound::struck(float attack) const {
    Sound result = *this;
    // The decay is fitted to the length: the level falls to exp(-5), about 0.007, by the last
    // sample, and the fade over the final quarter takes it to zero.
    const float keep = std::exp(-5.f / size());
    float level = 1;
    for (float& sample : result.samples) sample *= level *= keep;
    return result.faded(attack, seconds() / 4);
}

Sound Sound::faded(float in, float out) const {
    Sound result = *this;
    const auto ease = [](int i, int count) { return 0.5f - 0.5f * std::cos(tau / 2 * i / count); };
    const int rise = std::min(samplesIn(in), size()), drop = std::min(samplesIn(out), size());
    for (int i = 0; i < rise; ++i) result.samples[i] *= ease(i, rise);
    for (int i = 0; i < drop; ++i) result.samples[size() - 1 - i] *= ease(i, drop);
    return result;
}

Sound Sound::pulsed(const Curve& hz, float depth, float sharpness) const {
    Sound result = *this;
    const Sound beat = tone(Wave::Sine, seconds(), hz);
    for (int i = 0; i < std::min(size(), beat.size()); ++i)
        result.samples[i] *= 1 - depth + depth * std::pow(0.5f + 0.5f * beat.samples[i], sharpness);
    return result;
}

Sound Sound::lowPass(const Curve& hz, float resonance) const {
    return filtered(*this, Band::Low, hz, resonance);
}

Sound Sound::highPass(const Curve& hz, float resonance) const {
    return filtered(*this, Band::High, hz, resonance);
}

Sound Sound::bandPass(const Curve& hz, float resonance) const {
    return filtered(*this, Band::Middle, hz, resonance);
}

Sound Sound::driven(float amount) const {
    // With the peak at 1 first, the amount acts alike on quiet and loud input; 2 leaves a peak of
    // about 0.96.
    Sound result = normalised();
    for (float& sample : result.samples) sample = std::tanh(sample * amount);
    return result;
}

Sound Sound::reversed() const {
    Sound result = *this;
    std::ranges::reverse(result.samples);
    return result;
}

Sound Sound::sped(float factor) const {
    Sound result;
    // Stops one sample short because each output blends two neighbours. The factor must be
    // positive; 2 gives half the length, an octave higher.
    for (double position = 0; position + 1 < size(); position += factor) {
        const int whole = static_cast<int>(position);
        result.samples.push_back(std::lerp(samples[whole], samples[whole + 1], static_cast<float>(position - whole)));
    }
    return result;
}

Sound Sound::cut(float from, float to) const {
    Sound result(to - from);
    const int start = samplesIn(from);
    for (int i = 0; i < result.size() && start + i < size(); ++i) result.samples[i] = samples[start + i];
    return result;
}

Sound Sound::reflections(const Room& room) const {
    Sound result = cut(0, seconds() + room.seconds);
    for (int delay : {113, 241, 379, 557}) diffuse(result, delay);

    // Eight delay lines of unrelated lengths, each fed a share of all the others.
    struct Line {
        std::vector<float> held;
        size_t position = 0;
        float keep = 0;
        float dulled = 0;
    };
    constexpr std::array lengths{1'117, 1'361, 1'607, 1'931, 2'293, 2'689, 3'119, 3'571};
    std::vector<Line> lines;
    for (int length : lengths) {
        const auto delay = static_cast<size_t>(length * room.size);
        // Each pass costs the delay's share of the 60 dB: 1,117 samples in a 1-second room keep
        // 0.001 to the power 0.0253, about 0.84. The scaled delay must be at least one sample.
        lines.push_back({std::vector<float>(delay), 0, std::pow(0.001f, delay / (room.seconds * sampleRate))});
    }
    const float openness = 1 - std::exp(-tau * room.brightness / sampleRate);
    for (float& sample : result.samples) {
        float sum = 0, heard = 0, sign = 1;
        for (Line& line : lines) {
            line.dulled += openness * (line.held[line.position] * line.keep - line.dulled);
            sum += line.dulled;
            heard += line.dulled * (sign = -sign);
        }
        // Writing waits until every line has been read, since each feed needs the whole sum.
        // Taking a quarter of the sum from each line passes energy around the eight without adding
        // to it.
        for (Line& line : lines) {
            line.held[line.position] = sample + line.dulled - sum * 2 / lengths.size();
            if (++line.position == line.held.size()) line.position = 0;
        }
        sample = heard / 3;
    }
    return result.faded(0, room.seconds / 3);
}

Sound Sound::in(const Room& room, float wet) const {
    return Sound(*this).add(reflections(room), 0, wet);
}

Sound Sound::folded(float seconds) const {
    // The loop must last at least one sample. Five seconds folded to 4 adds the last second over
    // the first.
    Sound result(seconds);
    for (int i = 0; i < size(); ++i) result.samples[i % result.size()] += samples[i];
    return result;
}

Sound Sound::looped(float seconds) const {
    Sound result = cut(0, seconds);
    const int overlap = std::min(size() - result.size(), result.size());
    for (int i = 0; i < overlap; ++i) {
        // At i = 0 the result is the sample that follows the loop's last one, so the jump back is
        // smooth. Sine and cosine keep the power steady between unrelated stretches.
        const float angle = tau / 4 * i / overlap;
        result.samples[i] = samples[i] * std::sin(angle) + samples[result.size() + i] * std::cos(angle);
    }
    return result;
}

Sound layers(std::initializer_list<Layer> parts) {
    Sound mix;
    for (const Layer& part : parts) mix.add(part.sound.normalised(), part.at, part.peak);
    return mix;
}

Sound noise(float seconds) {
    Sound sound(seconds);
    for (float& sample : sound.samples) sample = between(-1, 1);
    return sound;
}

Sound tone(Wave wave, float seconds, const Curve& hz) {
    Sound sound(seconds);
    float phase = 0, step = 0;
    for (int i = 0; i < sound.size(); ++i) {
        if (i % controlStep == 0) step = hz.atSample(i) / sampleRate;
        sound.samples[i] = waveAt(wave, phase, step);
        // Phase is summed, not worked out from time, so a gliding pitch does not click. One
        // subtraction is enough while the step stays below 1.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return sound;
}

Sound crackle(float seconds, const Curve& perSecond) {
    Sound sound(seconds);
    // A rate of 441 gives each sample a 1 in 100 chance of a tick. Cubing favours faint ones: 0.5
    // becomes 0.125.
    for (int i = 0; i < sound.size(); ++i)
        if (between(0, sampleRate) < perSecond.atSample(i)) sound.samples[i] = std::pow(between(-1, 1), 3.f);
    return sound;
}

Sound ring(float seconds, float hz, std::initializer_list<float> partials) {
    Sound sound;
    for (float partial : partials) {
        if (hz * partial > 16'000) continue;
        // Partial 4 weighs 0.5, so it has half the level and half the duration of partial 1.
        const float weight = 1 / std::sqrt(partial);
        sound.add(tone(Wave::Sine, seconds * weight, hz * partial).struck(), 0, weight);
    }
    return sound;
}

} // namespace art
