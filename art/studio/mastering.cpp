#include "studio/mastering.h"

#include <algorithm>
#include <cmath>

#include "studio/ogg_file.h"

namespace art {
namespace {

/// Leaves room for the overshoot that lossy encoding adds.
constexpr float ceiling = 0.72f;
/// The most that the limiter may take off a peak. A sound that would need more comes out quieter than its mark
/// instead, since a squashed shot loses the punch that makes it a shot.
constexpr float mostSquash = 3; // dB

/// A filter of two poles and two zeros, with its coefficients already divided by the first of the poles'.
struct Biquad {
    double b0, b1, b2, a1, a2;

    void run(std::vector<double>& samples) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : samples) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = sample, y2 = y1, y1 = y;
            sample = y;
        }
    }
};

/// The ear's weighting used by loudness meters: a shelf of 4 dB above 1.5 kHz and a gentle cut below 38 Hz.
std::vector<double> earWeighted(const Sound& sound) {
    std::vector<double> samples(sound.samples.begin(), sound.samples.end());
    const double shelfW = tau * 1'500.0 / sampleRate, shelfAlpha = std::sin(shelfW) / 2 * std::sqrt(2.0);
    const double a = std::pow(10.0, 4.0 / 40), root = 2 * std::sqrt(a) * shelfAlpha, c = std::cos(shelfW);
    const double shelfA0 = (a + 1) - (a - 1) * c + root;
    Biquad{a * ((a + 1) + (a - 1) * c + root) / shelfA0, -2 * a * ((a - 1) + (a + 1) * c) / shelfA0,
           a * ((a + 1) + (a - 1) * c - root) / shelfA0, 2 * ((a - 1) - (a + 1) * c) / shelfA0,
           ((a + 1) - (a - 1) * c - root) / shelfA0}
        .run(samples);
    const double cutW = tau * 38.0 / sampleRate, cutAlpha = std::sin(cutW) / (2 * 0.5), cc = std::cos(cutW);
    const double cutA0 = 1 + cutAlpha;
    Biquad{(1 + cc) / 2 / cutA0, -(1 + cc) / cutA0, (1 + cc) / 2 / cutA0, -2 * cc / cutA0, (1 - cutAlpha) / cutA0}.run(
        samples);
    return samples;
}

/// The loudness of the loudest 400 ms, in LUFS; a loop's last moment runs on into its first.
float loudestMoment(const std::vector<Sound>& channels, Playback playback) {
    const int window = samplesIn(0.4f), size = std::ranges::max(channels, {}, &Sound::size).size();
    std::vector<double> energy(size);
    for (const Sound& channel : channels) {
        const std::vector<double> heard = earWeighted(channel);
        for (int i = 0; i < std::ssize(heard); ++i) energy[i] += heard[i] * heard[i];
    }
    // A loop's window runs on round its start; a sound played once is followed by silence.
    const int steps = playback == Playback::Loop ? size + window : size + window - 1;
    const auto at = [&](int i) { return playback == Playback::Loop ? energy[i % size] : i < size ? energy[i] : 0.0; };
    double sum = 0, most = 1e-12;
    for (int i = 0; i < steps; ++i) {
        sum += at(i) - (i >= window ? at(i - window) : 0);
        most = std::max(most, sum);
    }
    return static_cast<float>(-0.691 + 10 * std::log10(most / window));
}

/// Scales by `gain`, turning down just before each peak that would pass the ceiling and back up after it.
void amplify(std::vector<Sound>& channels, float gain, Playback playback) {
    const int size = channels.front().size();
    float loudestPeak = 1e-9f;
    for (const Sound& channel : channels) loudestPeak = std::max(loudestPeak, channel.peak());
    gain = std::min(gain, ceiling / loudestPeak * std::pow(10.f, mostSquash / 20));

    std::vector<float> gains(size, gain);
    for (const Sound& channel : channels)
        for (int i = 0; i < size; ++i) gains[i] = std::min(gains[i], ceiling / (std::abs(channel.samples[i]) + 1e-9f));

    const float attack = std::exp(1.f / samplesIn(0.002f)), release = std::exp(1.f / samplesIn(0.03f));
    const int steps = playback == Playback::Loop ? 2 * size : size;
    for (int i = 1; i < steps; ++i) gains[i % size] = std::min(gains[i % size], gains[(i - 1) % size] * release);
    for (int i = steps - 2; i >= 0; --i) gains[i % size] = std::min(gains[i % size], gains[(i + 1) % size] * attack);

    for (Sound& channel : channels)
        for (int i = 0; i < size; ++i) channel.samples[i] *= gains[i];
}

/// The game waits for some sounds to end, so none may trail silence.
void trim(std::vector<Sound>& channels) {
    constexpr float inaudible = 0.001f;
    int end = 0;
    for (const Sound& channel : channels)
        for (int i = end; i < channel.size(); ++i)
            if (std::abs(channel.samples[i]) > inaudible) end = i;
    for (Sound& channel : channels) {
        channel.samples.resize(end + samplesIn(0.01f));
        channel = channel.faded(0.0005f, 0.01f);
    }
}

} // namespace

std::vector<Sound> mastered(std::vector<Sound> channels, float loudness, Playback playback) {
    const int size = std::ranges::max(channels, {}, &Sound::size).size();
    for (Sound& channel : channels) {
        channel.samples.resize(size);
        // A loop's end goes through the filters ahead of its start, so that they leave no seam.
        const float warmUp = playback == Playback::Loop ? std::min(channel.seconds(), 0.5f) : 0;
        Sound whole = channel;
        whole.samples.insert(whole.samples.begin(), channel.samples.end() - samplesIn(warmUp), channel.samples.end());
        whole = whole.highPass(25).lowPass(15'000);
        channel.samples.assign(whole.samples.end() - size, whole.samples.end());
    }
    // Holding down the peaks takes a little off the loudness too, so the gain is found again from what came out.
    constexpr int tries = 3;
    float gain = loudness - loudestMoment(channels, playback);
    std::vector<Sound> out;
    for (int i = 0; i < tries; ++i) {
        out = channels;
        amplify(out, std::pow(10.f, gain / 20), playback);
        gain += loudness - loudestMoment(out, playback);
    }
    channels = std::move(out);
    if (playback == Playback::Once) trim(channels);
    return channels;
}

void SoundFolder::save(const std::string& name, float loudness, const Sound& sound) {
    saveChannels(name, loudness, {sound}, Playback::Once);
}

void SoundFolder::saveLoop(const std::string& name, float loudness, const Sound& sound) {
    saveChannels(name, loudness, {sound}, Playback::Loop);
}

void SoundFolder::saveChannels(const std::string& name, float loudness, std::vector<Sound> channels,
                               Playback playback) {
    OggStream stream(1);
    encodeVorbis(stream, mastered(std::move(channels), loudness, playback));
    writeOgg(oven_.output("sounds/" + folder_ + "/" + name + ".ogg"), {&stream});
}

void SoundFolder::saveVariants(const std::string& name, int count, float loudness,
                               const std::function<Sound(float)>& make) {
    constexpr float pitches[] = {1, 0.9f, 1.11f, 0.95f, 1.05f};
    for (int i = 0; i < count; ++i)
        save(name + "_" + std::to_string(i + 1), loudness, make(pitches[i % std::size(pitches)]));
}

} // namespace art
