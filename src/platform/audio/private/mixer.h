#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/private/sound_device.h"
#include "platform/scene/system.h"

namespace redoubt {

/// One playing of a clip. The game goes by its clock; its channel, if it has one, only makes it audible.
struct Voice {
    enum class State {
        playing,
        ringingOut, ///< Over by the clock; the channel may be a little behind.
        fading,     ///< Cut short; the channel fades rather than clicks.
    };

    SoundClip clip;
    Ref<AudioSource> source; ///< Empty for a sound played at a point.
    bool isOneShot = false;
    float volumeScale = 1;
    float pitchScale = 1;
    ChannelSettings settings;
    State state = State::playing;
    bool isPaused = false;
    bool wasFed = false;
    double elapsed = 0;
    std::unique_ptr<Channel> channel;

    bool isLive() const { return state == State::playing && (isOneShot || (source && source->clip == clip)); }
    bool soundsOn(const AudioSource& other) const { return source.get() == &other && isLive(); }
    ChannelSettings currentSettings() const;
    void end() { state = State::fading; }
    float pitch() const { return source ? std::max(source->pitch * pitchScale, 0.f) : 1; }
};

/// Every voice of the run.
class Mixer final : public Referent, System {
    // Declared first, since the channels below must go before it does.
    std::unique_ptr<SoundDevice> device_;

public:
    std::vector<Voice> voices;
    float masterVolume = 1;

    Mixer();

    void begin(Voice voice);
    void beginInterlude(const SoundClip& clip);
    void endInterlude();
    /// Brings the device in step with the voices and the listener.
    void feedDevice();
    SoundDevice* device() const { return device_.get(); }

private:
    /// Runs once everything has moved for the frame.
    struct Output final : System {
        explicit Output(Mixer& mixer) : System(Phase::late), mixer(mixer) {}
        void update() override { mixer.feedDevice(); }
        Mixer& mixer;
    };

    void update() override;
    void feed(Voice& voice) const;

    Output output_{*this};
    std::unique_ptr<Channel> interlude_;
    bool held_ = false;
};

inline Mixer& mixer() {
    return perRun<Mixer>();
}

} // namespace redoubt
