#include "studio/mastering.h"

#include <algorithm>
#include <cmath>

#include "studio/ogg_file.h"

namespace art {
namespace {

/// Leaves room for the overshoot that lossy encoding adds.
constexpr float ceiling = 0.72f;

float loudestLevel(const std::vector<Sound>& channels) {
    const int window = samplesIn(0.2f);
    std::vector<double> energy(channels.front().size());
    for (const Sound& channel : channels) {
        const Sound heard = channel.highPass(90, 0.5f); // the ear makes little of deep bass
        for (int i = 0; i < heard.size(); ++i) energy[i] += heard.samples[i] * heard.samples[i];
    }
    double sum = 0, most = 1e-12;
    for (int i = 0; i < std::ssize(energy); ++i) {
        sum += energy[i] - (i >= window ? energy[i - window] : 0);
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / window / channels.size()));
}

/// Scales by `gain`, turning down just before each peak that would pass the ceiling and back up after it.
void amplify(std::vector<Sound>& channels, float gain, Playback playback) {
    const int size = channels.front().size();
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

std::vector<Sound> mastered(std::vector<Sound> channels, float decibels, Playback playback) {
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
    amplify(channels, std::pow(10.f, decibels / 20) / loudestLevel(channels), playback);
    if (playback == Playback::Once) trim(channels);
    return channels;
}

void SoundFolder::save(const std::string& name, float decibels, const Sound& sound) {
    saveChannels(name, decibels, {sound}, Playback::Once);
}

void SoundFolder::saveLoop(const std::string& name, float decibels, const Sound& sound) {
    saveChannels(name, decibels, {sound}, Playback::Loop);
}

void SoundFolder::saveChannels(const std::string& name, float decibels, std::vector<Sound> channels,
                               Playback playback) {
    OggStream stream(1);
    encodeVorbis(stream, mastered(std::move(channels), decibels, playback));
    writeOgg(oven_.output("sounds/" + folder_ + "/" + name + ".ogg"), {&stream});
}

void SoundFolder::saveVariants(const std::string& name, int count, float decibels,
                               const std::function<Sound(float)>& make) {
    constexpr float pitches[] = {1, 0.9f, 1.11f, 0.95f, 1.05f};
    for (int i = 0; i < count; ++i)
        save(name + "_" + std::to_string(i + 1), decibels, make(pitches[i % std::size(pitches)]));
}

} // namespace art
