#pragma once

#include <functional>
#include <string>
#include <vector>

#include "oven/oven.h"
#include "studio/sound.h"

namespace art {

/// How loud the loudest fifth of a second of each kind of sound is, in dB below full scale. Everything is
/// brought to one of these, so the game can play any clip at full volume and get an even mix.
namespace loudness {
constexpr float blast = -11;
constexpr float heavyShot = -13;
constexpr float shot = -15;
constexpr float rapidShot = -17;
constexpr float music = -16;
constexpr float voice = -14;
constexpr float engine = -20;
constexpr float effect = -20;
constexpr float handling = -25;
constexpr float faint = -31;
} // namespace loudness

enum class Playback { Once, Loop };

/// Brings the channels to a loudness, holds their peaks under full scale and, unless they loop, ends them cleanly.
std::vector<Sound> mastered(std::vector<Sound> channels, float decibels, Playback playback);

/// Masters sounds and saves them in one folder of the game's sounds.
class SoundFolder {
public:
    SoundFolder(Oven& oven, std::string folder) : oven_(oven), folder_(std::move(folder)) {}

    void save(const std::string& name, float decibels, const Sound& sound);
    void saveLoop(const std::string& name, float decibels, const Sound& sound);
    void saveChannels(const std::string& name, float decibels, std::vector<Sound> channels, Playback playback);
    /// Saves `name_1` to `name_<count>`; `make` is given a slightly different pitch factor for each.
    void saveVariants(const std::string& name, int count, float decibels, const std::function<Sound(float)>& make);

private:
    Oven& oven_;
    std::string folder_;
};

} // namespace art
