#pragma once

#include "places/parts/piece.h"

namespace art {

Piece palm(Random& random);
Piece pineTree(Random& random);
/// A pine for slopes that nobody comes near.
Piece farPine(Random& random);
Piece birch(Random& random);
Piece oak(Random& random);
Piece bush(Random& random, Colour colour);
/// A few blades of grass.
Piece tuft(Random& random, Colour colour, float height = 0.45f);
/// A wide clump of meadow grass, whose blades are seen only from their lit side.
Piece sward(Random& random, Colour colour);
Piece flowers(Random& random, Colour colour);
Piece pebbles(Random& random, Colour colour);
/// Large enough to hide behind, with smaller stones at its foot. Its top takes the colour of `cap`.
Piece boulder(Random& random, float size, Colour colour, Colour cap);
Piece stump(Random& random);
/// A trunk that lies along x.
Mesh log(float length, float radius);
Piece logPile();

} // namespace art
