#pragma once

#include "places/parts/piece.h"

namespace art {

/// A flat-roofed house of (width, depth), dressed at random. Its roof is `storeyHeight` times its storeys up.
Piece adobeHouse(Vec2 size, int storeys, Random& random);
/// The same with nothing on its roof, where someone is to stand.
Piece bareAdobeHouse(Vec2 size, int storeys, Random& random);
/// Broken walls around a heap of rubble.
Piece ruinedHouse(Vec2 size, Random& random);
/// 4 m of wall along x.
Piece adobeWall(float height);
/// An arch between two turrets, across a street that runs along z.
Piece townGate(float opening);
/// Four arches, 14 m in all, before a shaded walk.
Piece arcade(Colour colour);
Piece domedHall(Random& random);
Piece clockTower();
Piece fountain();
Piece well();
Piece marketStall(Random& random);
Piece waterTower();
Piece telegraphPole();
/// Pennants on a line between two points.
Mesh bunting(Vec3 from, Vec3 to);
/// Washing on a line between two points.
Mesh laundry(Vec3 from, Vec3 to, Random& random);

} // namespace art
