#pragma once

#include <optional>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/video/video.h"

namespace redoubt {

/// Plays a video into a picture, in real time, with its sound on an audio source.
class VideoPlayer final : public Component {
public:
    /// The name of a baked video, such as "intro".
    std::string clip;
    /// Is given the sound track by `prepare`, and is started by whoever starts the video.
    Ref<AudioSource> soundTarget;

    void prepare();
    void play();
    bool isPlaying() const { return playing_ && !video_->isFinished(); }
    /// Empty until prepared.
    Picture picture() const { return video_ ? video_->picture() : Picture(); }

private:
    void onFrame() override;

    std::optional<Video> video_;
    bool playing_ = false;
};

} // namespace redoubt
