#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

/// A sound to play. It is cheap to copy, and empty by default; playing an empty one does nothing.
class SoundClip {
public:
    SoundClip() = default;
    /// The baked sound of a name such as "guns/pistol_fire". Throws `FatalError` when it is missing or damaged.
    explicit SoundClip(std::string_view name);
    /// The sound track of a baked video.
    static SoundClip ofVideo(std::string_view name);

    std::string name() const { return file_ ? file_->name : ""; }
    std::filesystem::path path() const { return file_ ? file_->path : ""; }
    /// In seconds, at pitch 1.
    float length() const { return file_ ? file_->length : 0; }

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const SoundClip&) const = default;

private:
    struct File {
        std::string name;
        std::filesystem::path path;
        float length;
    };

    static const File& open(std::string_view name, const std::string& asset);

    const File* file_ = nullptr;
};

/// The clips `name_1` to `name_<count>`.
std::vector<SoundClip> soundVariants(std::string_view name, int count);

} // namespace redoubt
