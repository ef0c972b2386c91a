#pragma once

#include "places/parts/piece.h"

namespace art {

// Vehicles that never move again, or not during a battle.

/// A saloon on flat tyres, rusting through its paint.
Piece wreckedCar(Colour paint);
Piece pickup(Colour paint);
Piece lorry(Colour paint);
Piece burntLorry();
Piece tractor();
/// A twin-engined transport, 24 m from wing tip to wing tip.
Piece cargoPlane();

} // namespace art
