/*
 * Passes the game's calls on to the run's `Mixer`, which owns the voices and the device, so that
 * nothing is kept here but an interlude's reference to it.
 */
#include "platform/audio/audio.h"

#include "platform/audio/private/mixer.h"

namespace redoubt {

void Audio::playAt(SoundClip clip, Vec3 point, float volume, float minDistance) {
    // With no source to follow, the voice is live only because it is a one-shot, and it keeps the
    // settings given here to its end.
    mixer().begin({.clip = clip,
                   .isOneShot = true,
                   .settings = {.volume = volume, .position = point, .minDistance = minDistance}});
}

float Audio::masterVolume() const {
    return mixer().masterVolume;
}

void Audio::setMasterVolume(float volume) {
    mixer().masterVolume = clamp01(volume);
}

std::vector<Audio::Sounding> Audio::sounding() const {
    std::vector<Sounding> heard;
    for (const Voice& voice : mixer().voices)
        if (voice.isLive() && !voice.isPaused) heard.push_back({voice.clip.name(), voice.currentSettings().volume});
    return heard;
}

std::vector<Vec2> Audio::renderLoopback(float seconds) {
    SoundDevice* device = mixer().device();
    // Half a second is 22,050 pairs of samples; without a device the result is empty.
    return device ? device->render(static_cast<int>(seconds * loopbackRate)) : std::vector<Vec2>();
}

Audio& audio() {
    return perRun<Audio>();
}

SoundInterlude::SoundInterlude(SoundClip clip) : mixer_(mixer()) {
    mixer_->beginInterlude(clip);
}

SoundInterlude::~SoundInterlude() {
    if (mixer_) mixer_->endInterlude();
}

void SoundInterlude::update() {
    if (mixer_) mixer_->feedDevice();
}

} // namespace redoubt
