/*
 * Turns a source's calls into changes to the voices that the mixer holds, and keeps no list of its
 * own. A voice counts as the source's while it is live and points back to it, so one that was
 * already ended is passed over. Ending a voice only marks it as fading; the mixer removes it
 * later.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/private/mixer.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

void AudioSource::play() {
    bool resumed = false;
    for (Voice& voice : mixer().voices) {
        if (!voice.soundsOn(*this) || voice.isOneShot) continue;
        if (std::exchange(voice.isPaused, false))
            resumed = true;
        else
            voice.end();
    }
    // `begin` adds to the list of voices, so it has to wait until the loop over them is done.
    if (!resumed && object().isActive() && isEnabled()) mixer().begin({.clip = clip, .source = *this});
}

void AudioSource::play(SoundClip newClip, float newPitch) {
    // Set first, so that a paused voice of another clip no longer counts as live and isn't resumed
    // in place of the new one.
    clip = newClip;
    pitch = newPitch;
    play();
}

void AudioSource::playOneShot(SoundClip sound, float volumeScale, float pitchScale) {
    if (!object().isActive() || !isEnabled()) return;
    if (maxOneShots > 0) {
        // The mixer keeps its voices in the order they began, so the first found are the oldest.
        auto sounding = std::ranges::count_if(
            mixer().voices, [&](const Voice& voice) { return voice.isOneShot && voice.soundsOn(*this); });
        // With a limit of 3 and 3 sounding, the oldest is ended and the count falls to 2, which
        // leaves room for the new one.
        for (Voice& voice : mixer().voices)
            if (sounding >= maxOneShots && voice.isOneShot && voice.soundsOn(*this)) voice.end(), --sounding;
    }
    mixer().begin(
        {.clip = sound, .source = *this, .isOneShot = true, .volumeScale = volumeScale, .pitchScale = pitchScale});
}

void AudioSource::pause() {
    for (Voice& voice : mixer().voices)
        if (voice.soundsOn(*this) && !voice.isOneShot) voice.isPaused = true;
}

void AudioSource::stop() {
    for (Voice& voice : mixer().voices)
        if (voice.soundsOn(*this)) voice.end();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(mixer().voices,
                               [&](const Voice& voice) { return voice.soundsOn(*this) && !voice.isPaused; });
}

void AudioSource::onActivate() {
    if (playOnAwake) play();
}

} // namespace redoubt
