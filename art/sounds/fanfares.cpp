#include "studio/mastering.h"
#include "studio/score.h"
#include "studio/theme.h"

namespace art {
namespace {

const Seat drumSeat{0.5f, 0, 0.4f};

/// The theme from afar, before the fighting.
std::vector<Sound> intro() {
    Score score(96);
    score.accompany({strings, {0.12f, -0.2f, 0.7f}}, 0, theme::chords, "*");
    score.accompany({bass, {0.24f, 0, 0}, -1}, 0, theme::chords, "1--1--1-");
    score.melody({horn, {0.28f, 0.2f, 1}}, 0, theme::tune);
    score.drum(warDrum(58), drumSeat, 0, 8, "X..o..x.");
    return score.loop(8);
}

std::vector<Sound> victory() {
    Score score(126);
    score.melody({trumpet, {0.3f, 0.15f, 0.5f}}, 0,
                 "D4:.333 D4:.333 A4:.334 D5:1 Bb4:.667 D5:.333 C5:.667 E5:.333 F#5:3");
    score.melody({horn, {0.17f, -0.25f, 0.5f}}, 0, "D3+A3:2 Bb2+F3+D4:1 C3+G3+E4:1 D3+A3+F#4+A4:3");
    score.melody({bass, {0.3f, 0, 0}}, 0, "D2:2 Bb1:1 C2:1 D2:3");
    score.drum(snareDrum(), {0.22f, 0, 0.4f}, 0, 1, "xooX..x.oxxx");
    score.drum(warDrum(73), drumSeat, 0, 2, "X...");
    score.drum(cymbal(), {0.18f, -0.3f, 0.4f}, 1, 1, "X");
    return score.mix().channels();
}

std::vector<Sound> defeat() {
    Score score(84);
    score.melody({horn, {0.32f, 0.1f, 0.7f}}, 0, "A4:.75 G4:.25 F4:1 E4:1 D4:2.5");
    score.melody({strings, {0.16f, -0.25f, 0.7f}}, 0, "D3+F3:1 Bb2+D3:1 A2+C#3:1 D2+A2+F3:2.5");
    score.drum(warDrum(49), drumSeat, 0, 1, "X..X");
    return score.mix().channels();
}

} // namespace

void bake(Oven& oven) {
    SoundFolder music(oven, "music");
    music.saveChannels("intro", loudness::music, intro(), Playback::Loop);
    music.saveChannels("victory", loudness::music + 1, victory(), Playback::Once);
    music.saveChannels("defeat", loudness::music + 1, defeat(), Playback::Once);
}

} // namespace art
