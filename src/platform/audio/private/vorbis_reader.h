#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace redoubt {

/// Decodes the Vorbis stream of an Ogg file, in one or two channels.
class VorbisReader {
public:
    /// Throws `FatalError` when the file is missing or damaged.
    explicit VorbisReader(const std::filesystem::path& path);
    ~VorbisReader();

    int channels() const;
    int rate() const;
    float length() const;

    /// Interleaved samples; fewer than asked for at the end, unless `wrap` goes on from the start.
    std::vector<std::int16_t> read(float seconds, bool wrap);

private:
    std::unique_ptr<OggVorbis_File> file_;
};

} // namespace redoubt
