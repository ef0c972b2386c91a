#pragma once

#include "kit/shapes.h"

// Pieces of the player's weapons, in centimetres. The bore runs along z, and the firing hand is below the origin.
namespace art {

namespace palette {
constexpr Colour blued = rgb(0x59616d), polymer = rgb(0x383b41), sightGlow = rgb(0x9dff6a), hullRed = rgb(0xa8432f);
} // namespace palette

/// A bevelled box on the centre line, from one (z, y) corner to the other.
Mesh block(Vec2 from, Vec2 to, float width, Colour colour);
/// A bevelled outline (z, y) on the centre line.
Mesh profile(const Outline& outline, float width, Colour colour);
/// A round bar along z.
Mesh rod(float fromZ, float toZ, float y, float radius, Colour colour, int sides = 10);
/// A round bar with a dark bore in its front end.
Mesh barrel(float fromZ, float toZ, float y, float radius, Colour colour);
/// A line of (radius, z) points spun about the bore.
Mesh turning(const Outline& line, Colour colour, int sides = 10);
/// Pin heads on both sides of something this wide.
Mesh pins(const Outline& places, float width);
/// A row of dark slots that show on both sides of something this wide.
Mesh slots(Vec2 first, Vec2 size, int count, float pitch, float width);
Mesh rail(float fromZ, float toZ, float y);
Mesh muzzleBrake(float z, float radius);

/// With its trigger and guard.
Mesh pistolGrip(Colour colour);
Mesh woodenStock(Colour colour);
Mesh tubeStock(Colour colour);

// Each sight stands on `base` and puts the line of sight at the height `line`.
Mesh notchSight(float z, float base, float line);
Mesh postSight(float z, float base, float line);
Mesh reflexSight(float z, float base, float line);
Mesh telescope(float fromZ, float toZ, float base, float line);

// Ammunition lies along z, with its base at the origin.
Mesh cartridge(float length, float radius);
Mesh spentCase(float length, float radius);
Mesh shotShell();
Mesh arrowShaft(float length);
Mesh rocketRound();

} // namespace art
