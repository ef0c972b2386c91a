/*
 * Makes the sounds of menus and rewards, and those of picking things up. Three helpers give them a
 * common voice: `chime` for good news, `blip` for warnings and refusals, and `coins` for money.
 * `bake` layers these with foley, and the mechanical part often comes first with the notes a few
 * hundredths of a second behind it.
 */
#include "studio/foley.h"
#include "studio/mastering.h"
#include "studio/score.h"

namespace art {
namespace {

// Starts from an empty Sound and adds a bell every `gap` seconds, so earlier notes ring on under
// later ones. The four notes of "claim" start at 0, 0.07, 0.14 and 0.21 s. The room is applied
// once, to the whole chime.
Sound chime(std::initializer_list<const char*> notes, float gap) {
    Sound sound;
    float at = 0;
    for (const char* note : notes) {
        sound.add(bell(noteHz(note), 0.25f), at);
        at += gap;
    }
    return sound.in({0.9f, 7'000}, 0.25f);
}

// The filter follows the note at three times its pitch, which softens the square wave's upper
// harmonics equally for high and low blips. The last third fades out.
Sound blip(float seconds, float hz) {
    return tone(Wave::Square, seconds, hz).lowPass(hz * 3).faded(0.004f, seconds / 3);
}

// Each ring outlasts the gap, so up to four sound at once. Eight coins take about 0.59 s.
Sound coins(int count) {
    return repeated(ring(0.2f, 3'300, {1, 1.48f, 2.17f, 2.9f}), count, 0.055f);
}

} // namespace

void bake(Oven& oven) {
    SoundFolder interface(oven, "interface");
    interface.save("click", loudness::handling - 2,
                   layers({{click(0.8f), 0.7f}, {ring(0.07f, 587, {1, 2})}, {thud(0.05f, 160), 0.6f}}));
    interface.save("purchase", loudness::effect,
                   layers({{clack(0.9f)}, {coins(4), 0.5f, 0.06f}, {chime({"A5", "D6"}, 0.08f), 0.7f, 0.08f}}));
    interface.save("claim", loudness::effect,
                   layers({{chime({"D5", "F#5", "A5", "D6"}, 0.07f)}, {coins(6), 0.3f, 0.15f}}));
    interface.save(
        "gift", loudness::effect,
        layers({{whoosh(0.3f, 2'200), 0.4f}, {chime({"A4", "D5", "E5", "A5", "D6", "F#6"}, 0.055f), 1, 0.12f}}));
    interface.save("star", loudness::effect, layers({{thud(0.16f, 120), 0.8f}, {chime({"A5", "E6"}, 0.03f)}}));
    // Two alternating notes with 0.02 s between them; the last is held longer to close the alarm
    // at 0.85 s.
    interface.save("alert", loudness::alert,
                   layers({{blip(0.18f, 880)},
                           {blip(0.18f, 622), 1, 0.2f},
                           {blip(0.18f, 880), 1, 0.4f},
                           {blip(0.25f, 622), 1, 0.6f}}));
    interface.save("type_tick", loudness::faint, layers({{click(1.2f)}, {puff(0.025f, 700, 3), 0.7f}}));
    interface.save("wheel_tick", loudness::faint, layers({{knock(3)}, {click(), 0.5f}}));
    interface.save("wheel_stop", loudness::effect,
                   layers({{clack(0.7f)}, {chime({"D5", "A5", "D6"}, 0.1f), 0.8f, 0.08f}}));
    interface.save("popup", loudness::handling,
                   layers({{whoosh(0.16f, 1'800), 0.6f}, {bell(noteHz("A5"), 0), 1, 0.08f}}));
    // The second blip is lower and longer than the first, so it falls where the chimes rise.
    interface.save("denied", loudness::handling, layers({{blip(0.1f, 185)}, {blip(0.18f, 147), 1, 0.12f}}));
    interface.save("coins", loudness::handling, coins(8));
    interface.save("stamp", loudness::effect + 2, layers({{warDrum(70)}, {clack(0.6f), 0.7f}}).in({0.9f}, 0.2f));
    interface.save("whoosh", loudness::handling, whoosh(0.4f, 1'500));

    // Pickups go in a folder of their own but use the same chimes.
    SoundFolder pickups(oven, "pickups");
    pickups.save("gun", loudness::effect,
                 layers({{rustle(0.2f), 0.3f},
                         {clack(), 1, 0.08f},
                         {clack(0.8f), 1, 0.22f},
                         {chime({"D5", "A5"}, 0.07f), 0.35f, 0.2f}}));
    pickups.save("ammo", loudness::effect - 2,
                 layers({{repeated(click(0.9f), 5, 0.035f), 0.7f}, {clack(0.85f), 1, 0.17f}}));
    pickups.save("health", loudness::effect - 2, layers({{rustle(0.2f), 0.5f}, {chime({"F5", "A5", "C6"}, 0.07f)}}));
}

} // namespace art
