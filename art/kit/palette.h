/*
 * Turns 0xrrggbb literals into float colours at compile time and names the shared ones. The
 * constants come from rgb(), while shade() and mix() derive further tones from them; nothing here
 * clamps, so a derived channel can leave 0..1. Being constexpr, the constants can be included by
 * several source files without clashing at link time.
 */
#pragma once

#include "kit/vector.h"

namespace art {

/// sRGB, 0..1.
struct Colour {
    // The defaults make an opaque white. rgb() fills just the first three channels, so its colours
    // get alpha 1, glass included.
    float r = 1, g = 1, b = 1, a = 1;

    /// Darker below 1, lighter above.
    constexpr Colour shade(float k) const { return {r * k, g * k, b * k, a}; }
};

// Takes 0xrrggbb. The shift binds tighter than the mask, so green is (hex >> 8) & 255. For sand,
// 0xd9b784, the channels are 217, 183 and 132, or about 0.85, 0.72 and 0.52. Red isn't masked:
// bits above the lowest 24 would push it past 1.
constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f};
}

// The inner calls pick the float overload from vector.h. Alpha is blended too, whereas shade()
// keeps it. A t outside 0..1 runs on past either colour.
constexpr Colour mix(Colour a, Colour b, float t) {
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

/// The colours that every model shares. Use these, and shades and mixes of them.
namespace palette {

// Desert
constexpr Colour sand = rgb(0xd9b784), sandLight = rgb(0xe8cea0), sandDark = rgb(0xbb9568);
constexpr Colour adobe = rgb(0xd8ac7e), adobePale = rgb(0xe9d3ae), adobeRose = rgb(0xcf9578);
constexpr Colour plaster = rgb(0xefe6d2), ochre = rgb(0xd9a24e), terracotta = rgb(0xb4694a);
constexpr Colour canyon = rgb(0xc07f55), canyonDark = rgb(0x96604a), canyonPale = rgb(0xddac7c);
constexpr Colour palmLeaf = rgb(0x678f3f), dryGrass = rgb(0xb9a95e), scrub = rgb(0x848c52);

// Highland
constexpr Colour grass = rgb(0x7c9e4a), grassLight = rgb(0xa3b45a), grassDark = rgb(0x587c41);
constexpr Colour pine = rgb(0x35614a), pineLight = rgb(0x4f7d4e), leaf = rgb(0x7fa544), autumn = rgb(0xd9a93f);
constexpr Colour dirt = rgb(0xa3855f), mud = rgb(0x70593f), straw = rgb(0xd9bd68), heather = rgb(0x9a7fb0);
constexpr Colour stone = rgb(0x98958c), stoneLight = rgb(0xb9b4a6), stoneDark = rgb(0x6b6d6e);
constexpr Colour snow = rgb(0xf0f4f8), water = rgb(0x4a93a8), slate = rgb(0x535e6b);

// Built things
constexpr Colour concrete = rgb(0xaeaba1), asphalt = rgb(0x606165), brick = rgb(0xa06a50), rust = rgb(0x94583a);
constexpr Colour teal = rgb(0x3f9494), blue = rgb(0x42709f), yellow = rgb(0xe8b838), orange = rgb(0xe07f2c);
constexpr Colour white = rgb(0xf2efe8), black = rgb(0x1c1d20), soot = rgb(0x35312f), glass = rgb(0x6f9cb3);
constexpr Colour glassDark = rgb(0x2a3b48), lampLight = rgb(0xffe2a0), fire = rgb(0xff9a30);

// Military
constexpr Colour olive = rgb(0x69734a), oliveDark = rgb(0x474f36), khaki = rgb(0xb09e72), tan = rgb(0xc4aa7c);
constexpr Colour fieldGrey = rgb(0x666e6c), navy = rgb(0x343f54), canvas = rgb(0x928c63), sandbag = rgb(0xbfa97e);
constexpr Colour rubber = rgb(0x2c2c2f), leather = rgb(0x5c402c);

// Metals
constexpr Colour gunmetal = rgb(0x454a52), gunBlack = rgb(0x2b2e33), steel = rgb(0x8b939b), chrome = rgb(0xc6ccd2);
constexpr Colour brass = rgb(0xd0a548), copper = rgb(0xb8703f);

// Woods
constexpr Colour wood = rgb(0x9a7048), woodLight = rgb(0xc39c66), woodDark = rgb(0x5f442f);
constexpr Colour walnut = rgb(0x7a492b), bark = rgb(0x6b5240), driftwood = rgb(0x94866f);

// People and animals
constexpr Colour skinLight = rgb(0xe6b793), skinTan = rgb(0xc68f66), skinDark = rgb(0x865a3e), hair = rgb(0x352920);
constexpr Colour furBrown = rgb(0x6b4a32), furTawny = rgb(0xc6964f), furGrey = rgb(0x85868a);
constexpr Colour furCream = rgb(0xe6d9bd), furBlack = rgb(0x2e2a29), bone = rgb(0xe8dfc8);

/// Marks the enemy, and nothing else: scenery never uses it.
constexpr Colour enemyAccent = rgb(0xe0202c);

} // namespace palette
} // namespace art
