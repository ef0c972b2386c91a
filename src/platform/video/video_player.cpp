/*
 * Prepares the video on play if that has not been done, then advances it until it finishes.
 */
#include "platform/video/video_player.h"

namespace redoubt {

void VideoPlayer::prepare() {
    video_.emplace(clip);
    if (soundTarget) soundTarget->clip = SoundClip::ofVideo(clip);
}

void VideoPlayer::play() {
    if (!video_) prepare();
    playing_ = true;
}

void VideoPlayer::onFrame() {
    if (isPlaying()) video_->advance(realFrameTime());
}

} // namespace redoubt
