#pragma once

#include "places/parts/piece.h"

namespace art {

// The small things of the countryside. Fences, walls and rows run along x.

/// 3 m long. It stops the player, but no bullets.
Piece railFence();
/// 3 m long and 0.9 m high.
Piece dryStoneWall();
Piece roundBale();
/// 2.4 m long and 1.1 m high.
Piece baleStack();
Piece haystack();
/// 4 m of ripe corn.
Piece cornRow();
/// 4 m of cabbages on a ridge of earth.
Piece cabbageRow();
Piece scarecrow();
Piece trough();
Piece plankStack();
Piece sawBench();
Piece derrick();
Piece campfire();
Piece signpost();
Piece streetLamp();
Piece gravestone(Random& random);
Piece standingStone(Random& random);
Piece fern(Random& random);
Piece rowingBoat();

} // namespace art
