#include "studio/foley.h"
#include "studio/mastering.h"

namespace art {
namespace {

struct Line {
    const char* voice;
    const char* text;
};

constexpr const char* command = "rms";
constexpr const char* spotter = "awb";
constexpr const char* overwatch = "slt";

// The battle picks these by number.
constexpr Line lines[] = {
    // A new wave; 3 and 4 also answer the first shot.
    {command, "More hostiles, inbound."},
    {overwatch, "Enemy reinforcements, closing in."},
    {spotter, "Another squad, heading your way."},
    {command, "Contact! Weapons free."},
    {spotter, "Here they come. Take cover!"},
    {overwatch, "New targets on the scope."},
    // A kill; the last also warns of low ammunition.
    {command, "Target down."},
    {spotter, "Good shot."},
    {overwatch, "Check your ammo."},
    // Now and then during the fight.
    {command, "Keep up the pressure."},
    {spotter, "Watch your flanks."},
    {overwatch, "We have eyes on you. Stay sharp."},
    {command, "Clear the area, soldier."},
    {spotter, "Keep your head down."},
    {overwatch, "Hostiles still active in your sector."},
    {command, "Make every round count."},
    {spotter, "Don't let them pin you down."},
};

} // namespace

void bake(Oven& oven) {
    SoundFolder voices(oven, "voices");
    const auto say = [&](const std::string& name, const Line& line) {
        voices.save(name, loudness::voice, overRadio(speech(line.voice, line.text)));
    };
    for (size_t i = 0; i < std::size(lines); ++i) say("line_" + std::to_string(i), lines[i]);
    say("game_over", {command, "Mission failed. Fall back."});
}

} // namespace art
