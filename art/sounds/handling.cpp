/*
 * Makes the sounds of handling weapons: reloads, drawing and switching, melee, thrown things and
 * vehicle reloads. Small actions such as `hinge`, `loadRound` and `pushHome` are combined into
 * whole reloads, which take a pitch for the weapon's size and a length in seconds. Times inside a
 * small action are fixed, while a reload places its actions at shares of its length. `bake` opens
 * the guns folder once and lends it to two functions, and the other groups get folders of their
 * own.
 */
#include "studio/foley.h"
#include "studio/mastering.h"

namespace art {
namespace {

/// An action drawn back and let go.
Sound rack(float pitch, float gap) {
    // `gap` is when the action starts forward, not a pause after the click. It has to be above
    // 0.07 to come after that click: the pump's 0.19 puts the closing clack at 0.23 s.
    return layers({{slide(0.08f, 1'300 * pitch, 2'300 * pitch), 0.35f},
                   {click(pitch * 0.8f), 0.7f, 0.07f},
                   {slide(0.05f, 2'400 * pitch, 1'400 * pitch), 0.35f, gap},
                   {clack(pitch), 1, gap + 0.04f}});
}

// The clack comes 0.1 s in, just before the slide ends at 0.11 s. The reloads that use this start
// it 0.11 s early for that reason, so change those offsets with it.
Sound pushHome(float pitch) {
    return layers({{slide(0.11f, 900 * pitch, 1'700 * pitch), 0.35f}, {clack(pitch * 0.75f), 1, 0.1f}});
}

// Each reload is timed, in shares of its length, to what the hands do in the weapon's clip.

Sound magazineChange(float pitch, float seconds) {
    // For a reload of 2 s, the magazine clicks free at 0.22 s, the new one starts in at 1.33 s and
    // seats at 1.43 s, and the last clack falls at 1.74 s.
    return layers({{click(pitch), 0.6f, seconds * 0.11f},
                   {slide(0.16f, 1'900 * pitch, 900 * pitch), 0.3f, seconds * 0.13f},
                   {rustle(seconds * 0.3f), 0.1f, seconds * 0.28f},
                   {pushHome(pitch), 1, seconds * 0.72f - 0.11f},
                   {clack(pitch * 1.15f), 0.7f, seconds * 0.87f}});
}

Sound hinge(float pitch) {
    return layers(
        {{click(pitch * 0.8f)}, {slide(0.14f, 1'500 * pitch, 800 * pitch), 0.3f, 0.02f}, {clack(pitch), 0.5f, 0.14f}});
}

// The round seats 0.07 s in, when the slide stops; `breakOpen` subtracts the same 0.07.
Sound loadRound(float pitch) {
    return layers({{slide(0.07f, 1'100 * pitch, 1'900 * pitch), 0.4f},
                   {click(pitch * 0.65f), 1, 0.07f},
                   {puff(0.06f, 520 * pitch, 6), 0.7f, 0.07f}});
}

// The first round seats at half the length and each further one a fifth later. Two rounds in 2.2 s
// seat at 1.1 and 1.54 s, before the closing clack at 1.8 s. A third would seat at 0.9 of the
// length, after the weapon has shut at 0.82.
Sound breakOpen(float pitch, int rounds, float seconds) {
    return layers({{hinge(pitch), 0.8f, seconds * 0.06f},
                   {repeated(loadRound(pitch), rounds, seconds * 0.2f), 0.6f, seconds * 0.5f - 0.07f},
                   {clack(pitch * 0.9f), 1, seconds * 0.82f}});
}

// The count is rounded down so that the clicks stay within `seconds`: 0.4 s gives 11, the last of
// them at 0.35 s. Below 0.035 s there are none.
Sound belt(float seconds) {
    return layers({{repeated(click(1.3f), static_cast<int>(seconds / 0.035f), 0.035f)}, {rustle(seconds), 0.3f}})
        .faded(seconds / 4, seconds / 3);
}

// The two belt rattles keep their lengths when the reload is shortened. The second ends before the
// cover shuts only if `seconds` is above about 1.7; the shortest used here is 2.6.
Sound beltChange(float pitch, float seconds) {
    return layers({{hinge(pitch), 0.8f, seconds * 0.07f},
                   {belt(0.4f), 0.35f, seconds * 0.2f},
                   {pushHome(pitch), 0.8f, seconds * 0.55f - 0.11f},
                   {belt(0.3f), 0.4f, seconds * 0.6f},
                   {clack(pitch * 0.8f), 1, seconds * 0.775f}});
}

Sound bowDraw(float seconds) {
    return layers({{creak(seconds, {{0, 28}, {seconds, 75}}, 620)}, {slide(seconds, 1'500, 2'200), 0.25f}});
}

// `hz` drives both the engine and the pulsing of the noise, so the chain's rattle speeds up and
// slows down with the motor.
Sound chainsaw(float seconds, const Curve& hz) {
    return layers({{engine(seconds, hz, 700)}, {noise(seconds).bandPass(3'600, 2).pulsed(hz, 0.7f), 0.25f}});
}

void bakeReloads(SoundFolder& guns) {
    // Adds the suffix, loudness and room that all reloads share. The suffix also keeps these names
    // apart from the "_fire" sounds that gunfire.cpp saves in the same folder.
    const auto reload = [&](const std::string& gun, const Sound& sound) {
        guns.save(gun + "_reload", loudness::handling, sound.in({0.25f, 5'000, 0.4f}, 0.12f));
    };
    reload("pistol", magazineChange(1.3f, 1.5f));
    reload("shield", magazineChange(1.2f, 1.5f));
    // Two changes at different pitches, 0.13 s apart, so that they are heard as two guns and not
    // as one louder one.
    reload("akimbo", magazineChange(1.45f, 1.7f).add(magazineChange(1.3f, 1.7f), 0.13f));
    reload("rifle", magazineChange(0.95f, 2));
    reload("sniper", magazineChange(0.8f, 2.7f));
    reload("blaster", magazineChange(0.88f, 2));
    // The rising tone runs from 1 s to 1.6 s, over the magazine going in, and is gone before the
    // last clack at 1.74 s.
    reload("pulser", layers({{magazineChange(1.1f, 2)},
                             {tone(Wave::Triangle, 0.6f, {{0, 300}, {0.6f, 2'600}}).faded(0.3f, 0.1f), 0.1f, 1}}));
    reload("machinegun", beltChange(0.85f, 3.4f));
    reload("machinegun_short", beltChange(0.85f, 2.6f));
    // `add` takes the start before the level, the other way round from an entry in `layers`: the
    // belt starts at 0.5 s at a level of 0.3.
    reload("minigun", magazineChange(0.62f, 3).add(belt(0.5f), 0.5f, 0.3f));
    reload("slugger", magazineChange(0.72f, 2.1f));
    reload("thumper", breakOpen(0.7f, 2, 2.2f));
    reload("thumper_short", breakOpen(0.7f, 1, 1.6f));
    reload("bow", layers({{rustle(0.3f), 0.4f}, {slide(0.25f, 900, 1'700), 0.4f, 0.15f}, {knock(2.6f), 1, 0.75f}}));
    // The draw ends at 0.64 s, so the clack at 0.63 s is the string being caught.
    reload("crossbow",
           layers({{bowDraw(0.42f), 0.5f, 0.22f}, {clack(1.1f), 1, 0.63f}, {loadRound(1.2f), 0.7f, 1.27f}}));
    reload("rpg", layers({{rustle(0.5f), 0.2f},
                          {slide(0.36f, 420, 760), 0.5f, 1.38f},
                          {clack(0.5f), 1, 1.72f},
                          {click(), 0.6f, 2.1f}}));
    reload("flamethrower", layers({{repeated(click(0.7f), 4, 0.08f), 0.6f},
                                   {puff(0.7f, 5'000), 0.35f, 0.35f},
                                   {clang(0.4f, 310), 0.8f, 1.72f},
                                   {repeated(click(0.8f), 4, 0.07f), 0.6f, 1.95f}}));

    guns.save("reload_open", loudness::handling, hinge(1));
    guns.save("reload_insert", loudness::handling, loadRound(1));
    guns.save("reload_close", loudness::handling, pushHome(1.2f));
    guns.save("pump", loudness::effect - 2, rack(0.72f, 0.19f));
    guns.save("bolt", loudness::handling, layers({{click(0.9f), 0.6f}, {rack(0.9f, 0.27f), 1, 0.1f}}));
    guns.save("bow_draw", loudness::handling, bowDraw(0.6f));
}

void bakeGunNoises(SoundFolder& guns) {
    guns.save("draw_light", loudness::handling, layers({{rustle(0.25f), 0.3f}, {rack(1.35f, 0.11f), 1, 0.16f}}));
    guns.save("draw_heavy", loudness::handling, layers({{rustle(0.35f), 0.35f}, {rack(0.85f, 0.16f), 1, 0.22f}}));
    guns.save("switch", loudness::faint, layers({{rustle(0.26f), 0.6f}, {repeated(click(0.7f), 2, 0.06f), 1, 0.1f}}));
    // Its faint ring spaces the clicks out, since a held trigger plays it again as soon as it ends.
    guns.save("dry_fire", loudness::faint, layers({{click(1.1f)}, {ring(0.5f, 1'900, {1, 1.4f}), 0.06f}}));
    guns.save("zoom", loudness::faint, repeated(click(1.6f), 3, 0.04f));
    guns.saveVariants("case", 3, loudness::faint - 3, [](float pitch) {
        return bouncing(ring(0.13f, 4'300 * pitch, {1, 1.41f, 2.2f, 2.7f}), 0.12f * pitch);
    });
    guns.saveVariants("shell", 2, loudness::faint - 2,
                      [](float pitch) { return bouncing(puff(0.05f, 1'150 * pitch, 9), 0.13f); });
    guns.saveLoop("minigun_servo", loudness::handling,
                  layers({{tone(Wave::Saw, 1.2f, 420).bandPass(1'400, 1.5f), 0.5f},
                          {noise(1.2f).bandPass(2'100, 2).pulsed(60, 0.9f, 4)},
                          {tone(Wave::Saw, 1.2f, 120).lowPass(500), 0.5f}})
                      .looped(1));
}

void bakeMelee(SoundFolder melee) {
    melee.saveVariants("swing", 3, loudness::effect - 2,
                       [](float pitch) { return whoosh(0.3f / pitch, 1'300 * pitch); });
    melee.save("hit", loudness::effect, layers({{thud(0.18f, 95)}, {puff(0.08f, 1'300), 0.7f}}).driven(2));
    melee.save("knife_draw", loudness::handling,
               layers({{slide(0.22f, 2'800, 6'000)}, {ring(0.5f, 3'700, {1, 1.5f, 2.1f}), 0.4f, 0.18f}}));
    // The motor turns over, catches, races to 150 and settles at 46, close to the 44 of the idle
    // loop, so that the loop can follow without a jump.
    const Curve catching{{0, 14}, {0.2f, 40}, {0.45f, 150}, {0.7f, 120}, {1.1f, 46}};
    melee.save("chainsaw_start", loudness::effect,
               layers({{slide(0.25f, 500, 1'500), 0.6f}, {chainsaw(1.2f, catching).faded(0.1f, 0.2f), 1, 0.15f}}));
    melee.saveLoop("chainsaw_idle", loudness::handling, chainsaw(2.2f, 44).looped(2));
    melee.saveLoop("chainsaw_cut", loudness::rapidShot, chainsaw(2.2f, Curve::wander(150, 172, 6, 2.2f)).looped(2));
}

void bakeThrown(SoundFolder thrown) {
    // Kept in a variable because the throw begins with the same pin, a little quieter.
    const Sound pin = layers({{click(1.2f)}, {ring(0.3f, 3'100, {1, 1.6f, 2.4f}), 0.4f, 0.05f}});
    thrown.save("pin", loudness::handling, pin);
    thrown.save("throw", loudness::handling,
                layers({{pin, 0.8f}, {rustle(0.3f), 0.3f, 0.1f}, {whoosh(0.35f, 900), 1, 0.22f}}));
    thrown.saveVariants("bounce", 2, loudness::handling, [](float pitch) {
        return layers({{clang(0.12f, 780 * pitch)}, {thud(0.08f, 140), 0.9f}});
    });
    thrown.save("lighter", loudness::handling,
                layers({{clang(0.2f, 2'500), 0.7f},
                        {slide(0.07f, 3'000, 4'500), 1, 0.22f},
                        {flames(0.6f).struck(0.08f), 0.7f, 0.28f}}));
    thrown.save("bottle_break", loudness::shot,
                layers({{shatter(0.45f, 0.8f)}, {flames(1.8f).struck(0.15f), 1, 0.04f}}));
    thrown.saveLoop("fire", loudness::handling, flames(4.5f).looped(4));
    // The fade in of 4 ms keeps the tone from starting with a click.
    const Sound beep = tone(Wave::Sine, 0.07f, 2'200).faded(0.004f, 0.01f);
    thrown.save("place", loudness::handling, layers({{thud(0.12f, 130)}, {beep, 0.3f, 0.22f}, {beep, 0.3f, 0.35f}}));
    thrown.save("detonator", loudness::handling, layers({{clack(1.5f)}, {beep.sped(0.75f), 0.35f, 0.06f}}));
}

void bakeVehicleReloads(SoundFolder vehicles) {
    vehicles.save("reloading", loudness::handling, layers({{hinge(0.55f)}, {slide(0.6f, 380, 700), 0.5f, 0.35f}}));
    // The clang at 0.23 s lands just after the rack's own closing clack at 0.22 s.
    vehicles.save("reloaded", loudness::effect - 2, layers({{rack(0.55f, 0.18f)}, {clang(0.35f, 240), 0.3f, 0.23f}}));
}

} // namespace

void bake(Oven& oven) {
    // A named folder, since both functions take it by reference and a temporary can't bind to one.
    SoundFolder guns(oven, "guns");
    bakeReloads(guns);
    bakeGunNoises(guns);
    bakeMelee({oven, "melee"});
    bakeThrown({oven, "thrown"});
    bakeVehicleReloads({oven, "vehicles"});
}

} // namespace art
