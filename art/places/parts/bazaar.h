#pragma once

#include "places/parts/piece.h"

namespace art {

// What the people of the desert town leave about, and what grows around them.

/// A colour that cloth is dyed.
Colour dye(Random& random);
/// A patterned rug of (width, length) that hangs in the plane z = 0 and faces +z, centred on the origin.
Mesh rug(Vec2 size, Random& random);
/// A painted board that sticks out from a wall in the plane z = 0.
Mesh shopSign(Random& random);
/// A few overlapping bills on a wall in the plane z = 0.
Mesh posters(Random& random);
/// A table and stools under a parasol.
Piece teaTable(Random& random);
/// Rugs over a rail, 3.4 m long.
Piece rugRack(Random& random);
/// A traders' tent, 6 m by 4 m and open to the front.
Piece caravanTent(Random& random);
/// Roped bales of cloth, 2 m long and 1.2 m high.
Piece tradeGoods(Random& random);
/// A hoarding on posts, 6 m wide.
Piece billboard();

/// Paper, planks, bricks or shards.
Piece litter(Random& random);
/// A patch of old cobbles that shows through the sand.
Piece cobbles(Random& random, Colour colour);
/// A few low ridges of blown sand, along x.
Piece ripples(Random& random, Colour colour);
/// The burn and thrown earth that a shell leaves.
Piece shellHole(Random& random, Colour ground);

Piece pricklyPear(Random& random);
Piece acacia(Random& random);

} // namespace art
