#pragma once

#include "places/parts/piece.h"

namespace art {

constexpr float rampartHeight = 6;

/// Coursed blocks just proud of the plane z = 0, facing +z.
Mesh blockwork(float width, float foot, float top, Random& random);
/// A curtain wall along x, 3 m thick, with its battlements towards +z and a walk behind them.
Piece rampart(float length, Random& random);
Piece roundTower(float radius, float height, Random& random);
/// An arch 6 m wide between two towers, 18 m by 7 m in all.
Piece gatehouse(Random& random);
/// 20 m by 12 m, behind a terrace 5 m deep and 2 m high with a flight of steps in the middle.
Piece keep(Random& random);
/// Steps that climb from the origin towards +z.
Piece stairs(float width, float rise, float run);
/// A portal and the first 14 m of a road tunnel, which runs towards -z.
Piece tunnelPortal(Random& random);
Piece oldCannon();

} // namespace art
