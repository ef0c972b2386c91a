#pragma once

#include <functional>
#include <string>
#include <vector>

#include "oven/oven.h"
#include "studio/sound.h"

namespace art {

/// How loud the loudest 400 ms of each kind of sound is, in LUFS, as a loudness meter reads the file. The game plays
/// most clips at full volume, so these marks are the mix; where it turns a source down, the mark is raised to make
/// up for it. art/README.md gives the plan that these follow.
namespace loudness {
constexpr float blast = -12;
constexpr float heavyShot = -15;
constexpr float shot = -17;
constexpr float rapidShot = -19;
/// Over the music and the gunfire, which means over the music's source at six tenths as well.
constexpr float voice = -12;
constexpr float engine = -19;
constexpr float effect = -21;
constexpr float handling = -26;
constexpr float faint = -32;

/// An enemy's shot mostly comes through the music's source, at six tenths and a little less: this puts it back over
/// the music, and the thud of being hit under it.
constexpr float hostileLift = 5.5f;
/// Played at 0.6 on the music's source, under everything that happens in a fight.
constexpr float battleMusic = -19;
/// Played at 0.9, alone: a menu is as loud as a fight.
constexpr float menuMusic = -11.5f;
/// The intro video's sound, which plays at full volume: as loud as the menu that follows it.
constexpr float film = -12.5f;
/// Played at full volume over the battle music, well clear of it.
constexpr float victory = -16;
/// Played over the battle music on the music's own source, so at six tenths.
constexpr float defeat = -13;
/// Played at 0.35 on the music's source at 0.6: over the music, under the shots.
constexpr float alert = -8;
/// Played at 0.7 on the battle's own source: under the shot that caused it.
constexpr float hit = -20;
/// A bed under everything.
constexpr float ambience = -31;
} // namespace loudness

enum class Playback { Once, Loop };

/// Brings the channels to a loudness, holds their peaks under full scale and, unless they loop, ends them cleanly.
std::vector<Sound> mastered(std::vector<Sound> channels, float loudness, Playback playback);

/// Masters sounds and saves them in one folder of the game's sounds.
class SoundFolder {
public:
    SoundFolder(Oven& oven, std::string folder) : oven_(oven), folder_(std::move(folder)) {}

    void save(const std::string& name, float loudness, const Sound& sound);
    void saveLoop(const std::string& name, float loudness, const Sound& sound);
    void saveChannels(const std::string& name, float loudness, std::vector<Sound> channels, Playback playback);
    /// Saves `name_1` to `name_<count>`; `make` is given a slightly different pitch factor for each.
    void saveVariants(const std::string& name, int count, float loudness, const std::function<Sound(float)>& make);

private:
    Oven& oven_;
    std::string folder_;
};

} // namespace art
