#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/render/picture.h"

namespace redoubt {

/// The frames of a baked video, decoded one after another into a picture.
class Video {
public:
    /// Shows the first frame. Throws `FatalError` when the video is missing or damaged.
    explicit Video(std::string_view name);
    ~Video();

    /// Moves on to the frame that is due; the last one stays.
    void advance(float seconds);

    /// Always the same picture, so a widget that shows it follows the video.
    const Picture& picture() const { return picture_; }
    float length() const;
    float elapsed() const { return static_cast<float>(elapsed_); }
    bool isFinished() const { return elapsed_ >= length(); }

private:
    class Decoder;

    std::unique_ptr<Decoder> decoder_;
    Picture picture_;
    double elapsed_ = 0;
};

/// A video that plays while the game stands still: the game's sound is held for as long as this exists.
class VideoInterlude {
public:
    explicit VideoInterlude(std::string_view name) : video_(name), sound_(SoundClip::ofVideo(name)) {}

    void advance(float seconds) {
        video_.advance(seconds);
        sound_.update();
    }
    const Video& video() const { return video_; }

private:
    Video video_;
    SoundInterlude sound_;
};

} // namespace redoubt
