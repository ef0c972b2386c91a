/*
 * Gives out clips that are mere pointers to records kept for the rest of the program, so that
 * copying is cheap and two clips of the same asset compare equal.
 */
#include "platform/audio/sound_clip.h"

#include <map>

#include "platform/audio/private/vorbis_reader.h"
#include "platform/core/format.h"
#include "platform/core/resources.h"

namespace redoubt {

SoundClip::SoundClip(std::string_view name) {
    if (!name.empty()) file_ = &open(name, format("sounds/{}.ogg", name));
}

SoundClip SoundClip::ofVideo(std::string_view name) {
    SoundClip clip;
    clip.file_ = &open(name, format("videos/{}.ogv", name));
    return clip;
}

const SoundClip::File& SoundClip::open(std::string_view name, const std::string& asset) {
    // A map never moves its entries, so the pointers held by clips stay valid as it grows. The key
    // is the asset, which keeps a sound and a video of the same name apart.
    static std::map<std::string, File> files;
    if (const auto known = files.find(asset); known != files.end()) return known->second;
    // The reader is opened just to check the file and get its length; if it throws, nothing is
    // stored.
    File file{std::string(name), assetPath(asset), VorbisReader(assetPath(asset)).length()};
    return files.emplace(asset, std::move(file)).first->second;
}

std::vector<SoundClip> soundVariants(std::string_view name, int count) {
    std::vector<SoundClip> clips;
    for (int number = 1; number <= count; ++number) clips.emplace_back(format("{}_{}", name, number));
    return clips;
}

} // namespace redoubt
