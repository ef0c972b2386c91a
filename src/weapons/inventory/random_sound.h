#pragma once

#include <vector>

#include "foundation/varied_sound.h"
#include "platform/audio/audio_source.h"

namespace redoubt {

/// Plays one of its sounds, other than the first, as it comes alive.
class playrandomsound final : public Component {
public:
    Ref<AudioSource> myaudio;
    std::vector<SoundClip> Sounds; ///< At least two.

private:
    void onFirstFrame() override { playVaried(*myaudio, Sounds); }
};

} // namespace redoubt
