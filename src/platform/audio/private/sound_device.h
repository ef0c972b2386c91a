#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/audio/private/vorbis_reader.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/runtime.h"

namespace redoubt {

/// A clip longer than this many seconds, which means music or ambience, is decoded as it plays.
constexpr float longestBufferedClip = 7;

struct ChannelSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    std::optional<Vec3> position; ///< None for a sound inside the listener's head.
    float minDistance = 1;
    float maxDistance = 300;
};

/// One clip on its way to the speakers. It must not outlive its device.
class Channel {
public:
    /// Plays a whole buffer, or, when that is 0, streams the clip.
    Channel(unsigned source, unsigned buffer, const SoundClip& clip);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    /// Applies the settings, starts or pauses the sound, and keeps a stream fed.
    void update(const ChannelSettings& settings, bool paused);
    bool isFinished() const { return finished_; }

private:
    void feedStream(bool loop);

    unsigned source_;
    std::optional<VorbisReader> stream_;
    std::vector<unsigned> streamBuffers_;
    std::vector<unsigned> spareBuffers_;
    bool finished_ = false;
};

/// OpenAL: real speakers, or a loopback that renders on request.
class SoundDevice {
public:
    /// Null when no output is wanted or none can be had.
    static std::unique_ptr<SoundDevice> open(SoundOutput output);
    ~SoundDevice();

    /// Null when every channel is taken.
    std::unique_ptr<Channel> openChannel(const SoundClip& clip);
    void setListener(Vec3 position, Quat rotation, float volume);
    std::vector<Vec2> render(int frames);

private:
    struct Handles;

    SoundDevice();

    std::unique_ptr<Handles> handles_;
    std::map<std::filesystem::path, unsigned> buffers_;
};

} // namespace redoubt
