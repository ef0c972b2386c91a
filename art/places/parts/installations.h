#pragma once

#include "places/parts/piece.h"

namespace art {

// What the army has built: fuel stores and the airfield.

Piece storageTank(float radius, float height, Colour band);
/// Lies along z on two saddles: 8 m long, 3.2 m high.
Piece saddleTank();
/// 6 m of twin pipes along x, at waist height.
Piece pipeRun();
/// A canopy 10 m by 7 m over a row of pumps.
Piece pumpIsland();
/// A flat-roofed block in painted concrete; its roof is `storeyHeight` up.
Piece blockhouse(Vec2 size, Random& random);
/// A half-round shed of corrugated iron, 6 m wide and 12 m long.
Piece nissenHut();
/// 24 m wide, 22 m deep and 10 m high, and open at the front.
Piece hangar();
/// 7 m square; its gallery is 9.6 m up.
Piece controlTower(Random& random);
Piece radar();
Piece windsock();
/// 14 m long and 10 m from wing tip to wing tip.
Piece jet();
Piece fuelLorry();

} // namespace art
