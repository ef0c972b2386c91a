#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "studio/instruments.h"

namespace art {

/// The frequency of a note such as "A4", "C#5" or "Bb2".
float noteHz(std::string_view note);

/// Where a sound sits in a stereo mix.
struct Seat {
    float level = 1;
    float pan = 0; // -1 is left, 1 is right
    float reverb = 0.3f;
};

/// A stereo mix in a hall.
class Mix {
public:
    void add(const Sound& sound, float seconds, const Seat& seat);

    /// Left and right, ringing out.
    std::vector<Sound> channels() const;

private:
    Sound left_, right_, hall_;
};

/// A piece of music in four-four time. Bars count from 0.
class Score {
public:
    struct Player {
        Instrument instrument;
        Seat seat;
        int octave = 0; // up or down from what is written
    };

    explicit Score(float beatsPerMinute) : beat_(60 / beatsPerMinute) {}

    /// Notes with their lengths in beats: "D4:1.5 A4:.5 r:2 | D3+A3:4". `r` rests; bar lines are for the reader.
    void melody(const Player& player, float bar, std::string_view notes);
    /// Plays a figure over chords such as "D3+F3+A3 Bb2+D3+F3", one to a bar. The figure divides the bar evenly:
    /// a digit picks a note of the chord (from 1, going on an octave up), `*` all, `-` holds and `.` rests.
    void accompany(const Player& player, float bar, std::string_view chords, std::string_view figure);
    /// Repeats a pattern that divides a bar evenly: `X` is a hard stroke, `x` a plain one, `o` a soft one.
    void drum(const Sound& stroke, const Seat& seat, float bar, int bars, std::string_view pattern);

    float secondsAt(float bar) const { return bar * 4 * beat_; }
    Mix& mix() { return mix_; }
    /// Left and right, with what rings past the last bar wrapped round to the first.
    std::vector<Sound> loop(int bars) const;

private:
    void play(const Player& player, float hz, float at, float seconds, float strength);

    float beat_;
    Mix mix_;
    std::map<std::tuple<Instrument, float, float>, Sound> played_;
};

} // namespace art
