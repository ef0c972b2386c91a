#pragma once

#include "places/parts/piece.h"

namespace art {

/// 0.6 m across and 0.9 m high.
Mesh drum(Colour colour, Colour band);
/// A cube of framed planks.
Mesh crateMesh(float size, Colour colour);
Mesh ammunitionBox();
/// A wheel whose axle lies along x.
Mesh wheel(float radius, float width, Colour hub);
/// Leans nowhere: it rises along y in the plane z = 0.
Mesh ladderMesh(float height, Colour colour);

Piece crate(float size = 1.1f);
Piece crateStack();
Piece drums(Colour colour);
Piece ammunitionStack();
Piece tyres();
/// 6 m long in x.
Piece container(Colour colour);
Piece pots(Random& random);
Piece sacks(Random& random);
Piece handCart();

} // namespace art
