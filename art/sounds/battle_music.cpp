/*
 * Builds the looping battle music by filling one Score in two passes. The loop over the sections
 * lays down the parts that recur, such as bass, drums and fills, and moves `bar` on by eight each
 * time. The calls outside it add what belongs to one section, at fixed bar numbers. A section put
 * in or moved therefore shifts the recurring parts by itself, but the fixed numbers have to be
 * changed by hand.
 */
#include "studio/mastering.h"
#include "studio/score.h"
#include "studio/theme.h"

namespace art {

// Eight bars each of riff, theme, breakdown, bridge and theme again. It stays under the gunfire in the mix.
void bake(Oven& oven) {
    constexpr std::string_view riffChords =
        "D3+F3+A3 D3+F3+A3 Eb3+G3+Bb3 D3+F3+A3 D3+F3+A3 D3+F3+A3 Bb2+D3+F3 A2+C#3+E3";
    constexpr std::string_view sections[] = {riffChords, theme::chords, riffChords, theme::bridgeChords, theme::chords};
    // Counted in bars, not sections. It has to stay a multiple of eight, or `bar` never equals it
    // and the sparse patterns are never chosen.
    constexpr int breakdown = 16;

    // fanfares.cpp keeps the same tempo in its own `battleTempo`. Change both together, or the
    // victory and defeat clips drift against this music.
    Score score(138);
    const Score::Player running{shortStrings, {0.2f, 0.45f, 0.3f}, 1}, chug{powerChord, {0.17f, -0.5f, 0.1f}, -1};
    const Score::Player low{bass, {0.28f, 0, 0}, -1}, pad{strings, {0.07f, 0.1f, 0.6f}, 1};
    const Score::Player stabs{trumpet, {0.13f, -0.2f, 0.5f}}, lead{trumpet, {0.27f, 0.1f, 0.5f}};
    const Score::Player horns{horn, {0.27f, -0.15f, 0.5f}, -1};
    const Sound kick = kickDrum(), snare = snareDrum(), hat = hiHat(), bigDrum = warDrum(62), tom = warDrum(108);
    const Seat kickSeat{0.48f, 0, 0}, snareSeat{0.4f, 0.05f, 0.3f}, hatSeat{0.1f, 0.35f, 0.1f};
    const Seat drumSeat{0.42f, -0.2f, 0.4f}, tomSeat{0.28f, 0.3f, 0.4f}, cymbalSeat{0.14f, -0.3f, 0.3f};

    int bar = 0;
    for (std::string_view chords : sections) {
        score.accompany(running, bar, chords, bar == breakdown ? "1.1.3.1.2.1.3.2." : "4113113141132132");
        score.accompany(low, bar, chords, bar == breakdown ? "1--1--1-" : "11141114");
        if (bar != breakdown) {
            score.accompany(chug, bar, chords, "1-11-11-1-11-11-");
            score.drum(kick, kickSeat, bar, 8, "X..x..x.X.x...x.");
            // Seven bars, because the fill below takes the eighth.
            score.drum(snare, snareSeat, bar, 7, "....X..o....X..o");
            score.drum(hat, hatSeat, bar, 8, "XoxoXoxoXoxoXoxx");
        }
        score.drum(cymbal(), cymbalSeat, bar, 1, "X");
        score.drum(snare, snareSeat, bar + 7, 1, "....X...oxoxxxXX");
        score.drum(tom, tomSeat, bar + 7, 1, "........X.xX.xX.");
        // One bar long and placed in the section's last bar, so it ends as the next section's
        // cymbal strikes.
        score.mix().add(swell(score.secondsAt(1)), score.secondsAt(bar + 7), cymbalSeat);
        bar += 8;
    }

    score.accompany(stabs, 0, riffChords, "*-.*-.*-........");

    score.melody({horn, {0.36f, 0.1f, 0.5f}}, 8, theme::tune);
    score.melody(horns, 8, theme::tune);

    score.drum(bigDrum, drumSeat, breakdown, 8, "X..x..X.X...x.x.");
    score.drum(tom, tomSeat, breakdown, 7, "..o.xo..o.xoX.oo");
    score.melody(horns, breakdown, "D4:6 F4:2 | Eb4:4 D4:4 | D4:4 A4:4 | Bb4:4 A4:4");

    score.melody({strings, {0.3f, 0.2f, 0.6f}}, 24, theme::bridge);
    score.melody(horns, 24, theme::bridge);
    score.accompany(pad, 24, theme::bridgeChords, "*");

    score.melody(lead, 32, theme::tune);
    score.melody(horns, 32, theme::tune);
    score.accompany(pad, 32, theme::chords, "*");
    score.drum(bigDrum, drumSeat, 32, 8, "X.......");

    // `bar` is 40 by now, five sections of eight.
    SoundFolder(oven, "music").saveChannels("battle", loudness::battleMusic, score.loop(bar), Playback::Loop);
}

} // namespace art
