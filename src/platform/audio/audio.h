#pragma once

#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace redoubt {

class Mixer;

/// The run's sound as a whole.
class Audio {
public:
    static constexpr int loopbackRate = 44'100;

    /// Something that is being heard, whether or not there is a device to hear it on.
    struct Sounding {
        std::string name;
        float volume;
    };

    /// Plays a clip to its end at a point in the world.
    void playAt(SoundClip clip, Vec3 point, float volume = 1, float minDistance = 6);

    float masterVolume() const;
    void setMasterVolume(float volume);

    /// Oldest first.
    std::vector<Sounding> sounding() const;
    /// With `SoundOutput::loopback`, the next stretch of what would reach the left and right speakers.
    std::vector<Vec2> renderLoopback(float seconds);
};

Audio& audio();

/// Holds all of the game's sound for as long as it exists, and plays a clip of its own meanwhile. It needs no
/// frames to be stepped, only `update` to be called.
class SoundInterlude {
public:
    explicit SoundInterlude(SoundClip clip);
    ~SoundInterlude();

    void update();

private:
    Ref<Mixer> mixer_;
};

} // namespace redoubt
