/*
 * Draws from slot 1 upwards, since slot 0 holds the clip played last; fewer than two clips play
 * nothing.
 */
#include "foundation/varied_sound.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void playVaried(AudioSource& source, std::vector<SoundClip>& clips) {
    if (clips.size() < 2) return;
    std::swap(clips[0], clips[dice().below(1, clips.size())]);
    source.pitch = dice().between(0.9f, 1);
    source.playOneShot(clips[0]);
}

} // namespace redoubt
