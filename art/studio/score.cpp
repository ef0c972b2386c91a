/*
 * Turns music written as text into a stereo mix. Score's melody and accompany cut their text into
 * notes for play, which renders a note when it is first needed and reuses it afterwards; drum adds
 * its stroke straight to the mix. Mix gathers dry left and right sums and one shared feed for the
 * hall. The reverb is worked out when channels is called, so loop comes after everything has been
 * added.
 */
#include "studio/score.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {
namespace {

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

float noteHz(std::string_view note) {
    constexpr std::string_view scale = "C D EF G A B";
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    // A letter's place in scale is its number of semitones above C: A4 gives 9 + 48 = 57, which is
    // 440 Hz, and Bb2 gives 11 - 1 + 24 = 34. The octave must be a single digit.
    const int aboveC0 = static_cast<int>(scale.find(note[0])) + accidental + 12 * (note.back() - '0');
    return 440 * std::exp2((aboveC0 - 57) / 12.f);
}

void Mix::add(const Sound& sound, float seconds, const Seat& seat) {
    // Runs from 0 at the left to a quarter turn at the right, so the squares of the two gains keep
    // the same sum: in the middle both are 0.71.
    const float angle = (seat.pan + 1) * tau / 8;
    left_.add(sound, seconds, seat.level * std::cos(angle));
    right_.add(sound, seconds, seat.level * std::sin(angle));
    hall_.add(sound, seconds, seat.level * seat.reverb);
}

std::vector<Sound> Mix::channels() const {
    const Sound hall = hall_.highPass(160);
    // The sides get slightly different reflections, without which the hall would sound from the
    // middle.
    return {hall.reflections({2.6f, 5'000, 1.5f}).add(left_), hall.reflections({2.6f, 5'000, 1.63f}).add(right_)};
}

void Score::melody(const Player& player, float bar, std::string_view notes) {
    float at = secondsAt(bar);
    for (std::string_view word : split(notes, " |")) {
        const size_t colon = word.find(':');
        const float seconds = beat_ * std::stof(std::string(word.substr(colon + 1)));
        for (std::string_view note : split(word.substr(0, colon), "+"))
            if (note != "r") play(player, noteHz(note), at, seconds, 1);
        at += seconds;
    }
}

void Score::accompany(const Player& player, float bar, std::string_view chords, std::string_view figure) {
    const float step = secondsAt(1) / figure.size();
    for (std::string_view chord : split(chords, " ")) {
        const auto notes = split(chord, "+");
        for (size_t i = 0; i < figure.size(); ++i) {
            const float at = secondsAt(bar) + step * i;
            // A note lasts until the next mark that is not a hyphen: in "1--." the first takes
            // three steps. When no such mark follows, it lasts to the end of the figure.
            const float seconds = step * (std::min(figure.find_first_not_of('-', i + 1), figure.size()) - i);
            const float strength = i % 2 == 0 ? 1 : 0.75f;
            if (figure[i] == '*') {
                for (std::string_view note : notes) play(player, noteHz(note), at, seconds, strength);
            } else if (figure[i] >= '1' && figure[i] <= '9') {
                // In a chord of three notes, 4 has degree 3, which is the first note again at
                // twice the frequency, and 7 is that note at four times.
                const size_t degree = figure[i] - '1';
                play(player, noteHz(notes[degree % notes.size()]) * (1 << degree / notes.size()), at, seconds,
                     strength);
            }
        }
        ++bar;
    }
}

void Score::drum(const Sound& stroke, const Seat& seat, float bar, int bars, std::string_view pattern) {
    for (size_t i = 0; i < bars * pattern.size(); ++i) {
        const char mark = pattern[i % pattern.size()];
        if (mark == '.') continue;
        Seat struck = seat;
        struck.level *= (mark == 'X' ? 1 : mark == 'x' ? 0.6f : 0.28f) * between(0.88f, 1);
        mix_.add(stroke, secondsAt(bar + static_cast<float>(i) / pattern.size()), struck);
    }
}

std::vector<Sound> Score::loop(int bars) const {
    std::vector<Sound> channels = mix_.channels();
    for (Sound& channel : channels) channel = channel.folded(secondsAt(bars));
    return channels;
}

void Score::play(const Player& player, float hz, float at, float seconds, float strength) {
    hz = std::ldexp(hz, player.octave);
    // The key uses the frequency after the octave shift. Strength is left out, as it changes just
    // the level in the mix, where a random factor also varies the repeats of one rendered sound.
    Sound& note = played_[{player.instrument, hz, seconds}];
    if (note.samples.empty()) note = player.instrument(hz, seconds);
    Seat seat = player.seat;
    seat.level *= strength * between(0.9f, 1);
    mix_.add(note, at, seat);
}

} // namespace art
