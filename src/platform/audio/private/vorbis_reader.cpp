/*
 * Wraps libvorbisfile to turn a file into 16-bit samples, a stretch at a time. The constructor
 * accepts only a file with a known length and at most two channels, so the other methods can rely
 * on an open stream. Each `read` goes on from where the last one stopped.
 */
#include "platform/audio/private/vorbis_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

#include "platform/core/error.h"

namespace redoubt {

VorbisReader::VorbisReader(const std::filesystem::path& path) : file_(std::make_unique<OggVorbis_File>()) {
    const bool opened = ov_fopen(path.c_str(), file_.get()) == 0;
    if (opened && channels() <= 2 && length() > 0) return;
    // The destructor doesn't run when a constructor throws, so the opened file is closed by hand.
    if (opened) ov_clear(file_.get());
    throw FatalError("The sound " + path.string() + " is missing or damaged");
}

VorbisReader::~VorbisReader() {
    ov_clear(file_.get());
}

int VorbisReader::channels() const {
    return ov_info(file_.get(), 0)->channels;
}

int VorbisReader::rate() const {
    return static_cast<int>(ov_info(file_.get(), 0)->rate);
}

float VorbisReader::length() const {
    return static_cast<float>(ov_time_total(file_.get(), -1));
}

std::vector<std::int16_t> VorbisReader::read(float seconds, bool wrap) {
    constexpr int width = sizeof(std::int16_t);
    // Rounded down to whole frames before the channels are counted: half a second of stereo at
    // 44,100 Hz is 22,050 frames, or 44,100 samples.
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * rate()) * channels());
    size_t filled = 0;
    for (bool justWrapped = false; filled < samples.size();) {
        // One call may return far less than was asked for, hence the loop.
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]),
                                   static_cast<int>(samples.size() - filled) * width,
                                   std::endian::native == std::endian::big, width, true, nullptr);
        if (bytes > 0)
            filled += bytes / width;
        else if (!wrap || justWrapped || ov_pcm_seek(file_.get(), 0) != 0)
            break;
        // A second empty read right after going back to the start ends the loop, which would
        // otherwise never finish on a file that yields nothing.
        justWrapped = bytes <= 0;
    }
    samples.resize(filled);
    return samples;
}

} // namespace redoubt
