/*
 * Builds a 24-bar loop out of three eight-bar sections and saves it as the looping menu track. One
 * pass over the sections lays down chords, cymbals and swells; the melodies and drums are then
 * added to the same score. Players pair an instrument with a seat and are shared between sections,
 * so changing one is heard wherever it plays.
 */
#include "studio/mastering.h"
#include "studio/score.h"
#include "studio/theme.h"

namespace art {

// A slow march: the theme on a guitar, then on horns over drums, then the bridge with everyone.
void bake(Oven& oven) {
    Score score(88);
    const Score::Player pad{strings, {0.11f, -0.25f, 0.6f}}, highPad{strings, {0.05f, 0.4f, 0.7f}, 1};
    const Score::Player picking{guitar, {0.2f, 0.45f, 0.35f}}, pulse{shortStrings, {0.2f, -0.5f}};
    const Score::Player low{bass, {0.26f, 0, 0}, -1}, horns{horn, {0.36f, 0.1f, 0.6f}};
    const Sound drum = warDrum(58), snare = snareDrum();
    const Seat drumSeat{0.5f, 0, 0.4f}, snareSeat{0.17f, -0.2f, 0.5f}, cymbalSeat{0.1f, 0.3f, 0.4f};

    for (int bar : {0, 8, 16}) {
        const auto chords = bar == 16 ? theme::bridgeChords : theme::chords;
        score.accompany(pad, bar, chords, "*");
        score.accompany(picking, bar, chords, "13435343");
        score.accompany(low, bar, chords, bar == 0 ? "1" : "1--11-1-");
        if (bar > 0) score.accompany(pulse, bar, chords, "1.111.114.111.31");
        score.drum(cymbal(), cymbalSeat, bar, 1, bar == 0 ? "x" : "X");
        // The swell lasts half a bar and starts half a bar before the section ends, so it leads
        // into the next one. For bar 16 it runs from 23.5 to 24, where the loop returns to the
        // start.
        score.mix().add(swell(score.secondsAt(0.5f)), score.secondsAt(bar + 7.5f), cymbalSeat);
    }

    score.melody({guitar, {0.55f, -0.1f, 0.6f}}, 0, theme::tune);
    score.melody({bell, {0.05f, -0.4f, 0.9f}, 1}, 0, theme::tune);
    score.drum(drum, drumSeat, 0, 8, "x......o");

    score.melody(horns, 8, theme::tune);
    score.melody({horn, {0.2f, -0.2f, 0.6f}, -1}, 8, theme::tune);
    score.drum(drum, drumSeat, 8, 16, "X..ox.o.");
    // Fifteen bars from bar 8 end with bar 22, which leaves bar 23 free for the roll below.
    score.drum(snare, snareSeat, 8, 15, "x.oox.o.x.ooX.oo");

    score.melody({strings, {0.3f, -0.2f, 0.7f}}, 16, theme::bridge);
    score.melody({horn, horns.seat, -1}, 16, theme::bridge);
    score.accompany(highPad, 16, theme::bridgeChords, "*");
    score.drum(snare, snareSeat, 23, 1, "oooooooooooooooxxxxxxxX.........");

    SoundFolder(oven, "music").saveChannels("menu", loudness::menuMusic, score.loop(24), Playback::Loop);
}

} // namespace art
