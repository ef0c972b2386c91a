#pragma once

#include "places/parts/piece.h"

namespace art {

// Sizes are (along the front, from front to back). Ridges and fences run along x.

/// Two pitches laid in courses, over gables of the colour `gable`. Its eaves are at y = 0.
Piece pitchedRoof(Vec2 size, float rise, Colour tiles, Colour gable);
/// Upright boards in the plane z = 0, facing +z.
Mesh boarding(float width, float height, Colour colour, Random& random);

Piece cottage(Vec2 size, int storeys, Random& random);
/// Its gable and great doors face +z.
Piece barn(Vec2 size, Colour paint, Random& random);
Piece logCabin(Vec2 size, Random& random);
/// A roof on posts, 3.6 m to the eaves.
Piece openShed(Vec2 size, Colour roof);
/// A nave 8 m by 14 m behind a tower 4.5 m square.
Piece chapel(Random& random);
/// Its footing reaches down to `water`.
Piece waterMill(float water, Random& random);
Piece windmill();
/// These two turn about z, and so are no part of their mills' pieces.
Mesh millWheel();
Mesh millSails();
constexpr Vec3 windmillHub{0, 11.6f, 3.8f};
Piece silo();
/// Three arches along z under a level deck, 36 m long and 8 m between the parapets.
Piece stoneBridge(Random& random);
/// A hunter's seat, whose floor is 3 m up.
Piece highSeat();

} // namespace art
