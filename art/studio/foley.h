#pragma once

#include <string>

#include "studio/sound.h"

// The everyday noises that effects are put together from. A `pitch` of 1 is the thing at its usual size.
namespace art {

/// A burst of noise around one frequency.
Sound puff(float seconds, float hz, float resonance = 0.8f);
/// A blow on something heavy and dead.
Sound thud(float seconds, float hz);
/// A small steel part snapping into place.
Sound click(float pitch = 1);
/// A heavy steel part slamming home.
Sound clack(float pitch = 1);
/// Steel sliding over steel, rising or falling.
Sound slide(float seconds, float fromHz, float toHz);
Sound rustle(float seconds);
Sound whoosh(float seconds, float hz);
/// Loose bits falling, thick at first and then fewer.
Sound debris(float seconds, float hz);
Sound knock(float pitch = 1);
Sound clang(float seconds, float hz);
Sound shatter(float seconds, float pitch = 1);
Sound creak(float seconds, const Curve& catchesPerSecond, float hz);
Sound footstep(float pitch = 1);
Sound flames(float seconds);
/// The same sound again and again, a little uneven.
Sound repeated(const Sound& sound, int count, float gap);
/// A sound landing and bouncing to rest.
Sound bouncing(const Sound& sound, float firstGap);

/// A firearm's report: the bullet's crack, the blast from the muzzle, its thump, and the land's answer.
struct Report {
    float crack = 0.6f;    // strength
    float blastHz = 1'000; // lower for a wider bore
    float blast = 0.16f;   // seconds
    float thumpHz = 90;    // lower for a heavier charge
    float tail = 0.9f;     // seconds
    float drive = 3;       // how harsh it is
    float actionPitch = 0; // of the action cycling; 0 for none
    float body = 0;        // strength of a low blow kept out of the drive, so that it stays round and deep
    float ringHz = 0;      // of steel that rings with the shot; 0 for none
    float echo = 0;        // seconds until a far wall answers; 0 for none
    float dullHz = 0;      // above which a muffled report has nothing; 0 for none
};
Sound gunshot(const Report& report);
/// `size` 1 is a grenade.
Sound explosion(float size);
Sound rocketLaunch(float pitch);

/// An engine that fires `hz` times a second.
Sound engine(float seconds, const Curve& hz, float exhaustHz);
Sound rotor(float seconds);

/// A cry from a throat: its pitch, the two resonances of its mouth, and how hoarse it is from 0 to 1.
struct Cry {
    float seconds;
    Curve hz;
    Curve jaw;
    Curve tongue;
    float rasp = 0.3f;
};
Sound cry(const Cry& shape);

/// A line spoken by one of Flite's voices.
Sound speech(const std::string& voice, const std::string& text);
/// As heard over a field radio, between the key's click and the squelch.
Sound overRadio(const Sound& voice);

} // namespace art
