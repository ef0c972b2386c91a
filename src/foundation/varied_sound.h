#pragma once

#include <vector>

#include "platform/audio/sound_clip.h"

namespace redoubt {

class AudioSource;

/// Plays any clip but the first at a slightly random pitch, and moves it to the front, so that none is heard
/// twice running. It takes at least two clips.
void playVaried(AudioSource& source, std::vector<SoundClip>& clips);

} // namespace redoubt
