#pragma once

#include <string_view>

// The game's tune, in D minor: eight bars of theme and eight of bridge, each with its chords.
namespace art::theme {

constexpr std::string_view tune =
    "D4:1.5 A4:.5 A4:2 | G4:.5 F4:.5 E4:.5 F4:.5 D4:2 | F4:1.5 Bb4:.5 Bb4:1 D5:1 |"
    "C5:1.5 G4:.5 G4:2 | D4:1.5 A4:.5 A4:1 D5:1 | C5:1.5 A4:.5 F4:1 A4:1 |"
    "Bb4:1.5 A4:.5 G4:1 Bb4:1 | A4:2 C#5:1 E5:1";
constexpr std::string_view chords = "D3+F3+A3 D3+F3+A3 Bb2+D3+F3 C3+E3+G3 D3+F3+A3 F3+A3+C4 G2+Bb2+D3 A2+C#3+E3";

constexpr std::string_view bridge =
    "D5:3 F5:1 | C5:3 A4:1 | Bb4:1 D5:1 G5:1.5 F5:.5 | F5:1 E5:1 D5:2 |"
    "D5:1.5 F5:.5 Bb5:2 | G5:1.5 E5:.5 C5:1 E5:1 | E5:2 D5:2 | C#5:3 r:1";
constexpr std::string_view bridgeChords = "Bb2+D3+F3 F3+A3+C4 G2+Bb2+D3 D3+F3+A3 Bb2+D3+F3 C3+E3+G3 A2+D3+E3 A2+C#3+E3";

} // namespace art::theme
