#pragma once

#include "platform/audio/sound_clip.h"
#include "platform/scene/component.h"

namespace redoubt {

/// Plays sounds on an object: one clip at a time, and any number of one-shots over it. Changes to the fields
/// reach what is already playing. Sound runs on real time, and stops when the object is switched off.
class AudioSource final : public Component {
public:
    /// Setting another clip ends the one that is playing.
    SoundClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Plays `clip` each time the object becomes active.
    bool playOnAwake = false;
    /// Heard from the object's place in the world, rather than inside the listener's head.
    bool spatial = false;
    /// Metres within which it is at full volume, and beyond which it gets no quieter.
    float minDistance = 6;
    float maxDistance = 300;
    /// How many one-shots may sound at once; the oldest fades to make room for another. 0 is no limit.
    int maxOneShots = 0;

    AudioSource() = default;
    explicit AudioSource(SoundClip clip) : clip(clip) {}

    /// Starts `clip` from its beginning, or goes on after `pause`.
    void play();
    /// The same after setting the clip and the pitch.
    void play(SoundClip newClip, float newPitch);
    /// Plays over whatever sounds. `pitchScale` is this one-shot's own, multiplied by `pitch`.
    void playOneShot(SoundClip sound, float volumeScale = 1, float pitchScale = 1);
    void pause();
    /// Ends the clip and the one-shots.
    void stop();
    /// Whether the clip or a one-shot is sounding. It follows the frame clock, so no device can change the answer.
    bool isPlaying() const;

private:
    void onActivate() override;
    void onDeactivate() override { stop(); }
};

/// Where the player's ears are. While none is active they are at the main camera.
class AudioListener final : public Component {};

} // namespace redoubt
