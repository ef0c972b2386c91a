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

// The result clips play over the battle music, which goes on under them: they share its key and its 138 beats a
// minute, hold to open fifths where its chords change under them, and open with a hit that cuts through it.
constexpr float battleTempo = 138;

/// The theme's opening leap, an octave up on trumpets, climbing to a high D.
std::vector<Sound> victory() {
    Score score(battleTempo);
    score.melody({trumpet, {0.3f, 0.15f, 0.5f}}, 0, "D5:.5 D5:.25 D5:.25 A5:1 G5:.5 A5:.5 | D6:4");
    score.melody({trumpet, {0.2f, -0.15f, 0.5f}}, 0, "A4:.5 A4:.25 A4:.25 D5:1 C5:.5 D5:.5 | A5:4");
    score.melody({horn, {0.2f, -0.25f, 0.5f}}, 0, "D3+A3+D4:2 C3+G3+C4:2 | D3+A3+D4:4");
    score.melody({bass, {0.3f, 0, 0}}, 0, "D2:2 C2:2 | D2:4");
    score.drum(warDrum(73), drumSeat, 0, 1, "X.......x.x.x.x.");
    score.drum(snareDrum(), {0.2f, 0, 0.4f}, 0, 1, "x.......xoxoxxxX");
    score.drum(warDrum(73), drumSeat, 1, 1, "X");
    score.drum(cymbal(), {0.2f, -0.3f, 0.4f}, 0, 2, "X");
    return score.mix().channels();
}

/// The theme's falling line in long notes, over the minor chords of its home key, hit by low drums.
std::vector<Sound> defeat() {
    Score score(battleTempo);
    score.melody({horn, {0.32f, 0.1f, 0.7f}}, 0, "A4:2 G4:2 | F4:2 E4:2 | D4:6");
    score.melody({strings, {0.18f, -0.25f, 0.7f}}, 0, "D3+F3+A3:4 | Bb2+D3+F3:2 A2+C#3+E3:2 | D3+A3:6");
    score.melody({bass, {0.3f, 0, 0}}, 0, "D2:4 | Bb1:2 A1:2 | D2:6");
    score.drum(warDrum(49), drumSeat, 0, 2, "X.......");
    score.drum(warDrum(49), drumSeat, 2, 1, "X");
    score.drum(cymbal(), {0.16f, 0.3f, 0.5f}, 0, 1, "X");
    return score.mix().channels();
}

} // namespace

void bake(Oven& oven) {
    SoundFolder music(oven, "music");
    music.saveChannels("intro", loudness::menuMusic, intro(), Playback::Loop);
    music.saveChannels("victory", loudness::victory, victory(), Playback::Once);
    music.saveChannels("defeat", loudness::defeat, defeat(), Playback::Once);
}

} // namespace art
