#pragma once

#include "places/parts/piece.h"

namespace art {

// Walls and fences run along x.

/// 2.8 m long and 1 m high.
Piece sandbagWall();
/// A horseshoe 4 m across, open at the back.
Piece sandbagNest();
/// A concrete road block, 2.4 m long and 1 m high.
Piece roadBlock();
/// Three earth-filled baskets, 3.6 m long and 1.35 m high.
Piece gabions();
Piece tankTrap();
/// 3 m of coiled wire on stakes.
Piece barbedWire();
/// 4 m of high wire fence, which stops the player but no bullets.
Piece wireFence();
/// Its floor is 4 m up.
Piece watchtower();
Piece tent();
/// A camouflage net on poles, 8 m square.
Piece camouflageNet();
/// A hut beside a raised pole, which spans a road at +x.
Piece guardPost();
Piece bunker();
Piece floodlight();
Piece flagpole(float height);
/// A tapering steel framework.
Mesh lattice(float height, float footWidth, float topWidth, int storeys, Colour colour, Colour alternate);

} // namespace art
