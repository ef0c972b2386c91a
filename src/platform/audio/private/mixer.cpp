/*
 * Keeps the list of voices, moves each along by real time, and passes their settings to the
 * device. `update` decides when a voice is over and removes it, while `feedDevice` makes the
 * channels follow, once a frame through `Output` or directly during an interlude. The clock alone
 * ends a clip, so the game runs the same with no device. While an interlude holds the mixer, the
 * voices' clocks stand still and their channels are paused.
 */
#include "platform/audio/private/mixer.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/find.h"

namespace redoubt {
namespace {

/// The time in which a voice that was cut short falls to a third.
constexpr float fadeSeconds = 0.04f;
// From full volume a fading voice gets here in about 0.2 seconds, since 0.04 * ln(200) is 0.21.
constexpr float inaudible = 0.005f;

Ref<SceneObject> ears() {
    for (const auto& listener : findAll<AudioListener>())
        if (listener->isActive()) return listener->object();
    const Ref<Camera> camera = Camera::main();
    return camera ? &camera->object() : nullptr;
}

} // namespace

ChannelSettings Voice::currentSettings() const {
    // A fading voice keeps the settings it was last fed, because its source may be gone or already
    // set up for another clip.
    if (!source || state == State::fading) return settings;
    return {.volume = source->volume * volumeScale,
            .pitch = source->pitch * pitchScale,
            .loop = source->loop && !isOneShot && state == State::playing,
            .position = source->spatial ? std::optional(source->object().position()) : std::nullopt,
            .minDistance = source->minDistance,
            .maxDistance = source->maxDistance};
}

Mixer::Mixer() : System(Phase::playback), device_(SoundDevice::open(runtime().options().sound)) {}

void Mixer::begin(Voice voice) {
    if (!voice.clip) return;
    // The channel stays null without a device or when none can be had, and the voice still runs
    // its time.
    if (device_) voice.channel = device_->openChannel(voice.clip);
    voices.push_back(std::move(voice));
}

void Mixer::beginInterlude(const SoundClip& clip) {
    held_ = true;
    if (device_ && clip) interlude_ = device_->openChannel(clip);
    feedDevice();
}

void Mixer::endInterlude() {
    held_ = false;
    interlude_.reset();
}

void Mixer::update() {
    if (held_) return;
    for (Voice& voice : voices) {
        // Catches a voice whose source is gone or has been given another clip.
        if (voice.state == Voice::State::playing && !voice.isLive()) voice.end();
        if (voice.state == Voice::State::fading) voice.settings.volume *= std::exp(-realFrameTime() / fadeSeconds);
        if (voice.state != Voice::State::playing || voice.isPaused) continue;

        const double length = voice.clip.length();
        // At pitch 2 a clip of 3 seconds is over after 1.5; at pitch 0 it never ends.
        voice.elapsed += realFrameTime() * voice.pitch();
        if (voice.elapsed < length - timeTolerance) continue;
        // The overshoot is kept, so a loop of 2 seconds at 2.1 goes on from 0.1. The source can't
        // be null here, since a live voice that isn't a one-shot has one.
        if (!voice.isOneShot && voice.source->loop)
            voice.elapsed = std::fmod(voice.elapsed, length);
        else
            voice.state = Voice::State::ringingOut;
    }
    // A voice that is over waits for its channel to finish or fade. A paused one goes at once, as
    // its channel would never get to the end. The order of the rest is kept, which the limit on
    // one-shots relies on.
    std::erase_if(voices, [](const Voice& voice) {
        return voice.state != Voice::State::playing &&
               (!voice.channel || voice.channel->isFinished() || voice.isPaused || voice.settings.volume < inaudible);
    });
}

void Mixer::feedDevice() {
    if (!device_) return;
    const Ref<SceneObject> listener = ears();
    device_->setListener(listener ? listener->position() : Vec3(0), listener ? listener->rotation() : noRotation,
                         masterVolume);
    for (Voice& voice : voices)
        if (voice.channel) feed(voice);
    if (interlude_) interlude_->update({}, false);
}

void Mixer::feed(Voice& voice) const {
    // A voice that was ended before it was ever fed has no settings of its own, and is best never heard.
    if (voice.state == Voice::State::fading && !voice.wasFed) return voice.channel.reset();
    voice.wasFed = true;
    // Stored as well as sent, so that a later fade starts from the volume last heard.
    voice.settings = voice.currentSettings();
    // Engines and flames stand still with the game; music and ambience go on.
    const bool frozen = timeScale() == 0 && voice.settings.loop && voice.clip.length() <= longestBufferedClip;
    voice.channel->update(voice.settings, held_ || voice.isPaused || frozen);
}

} // namespace redoubt
