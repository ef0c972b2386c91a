/*
 * Builds the cloth, wares, signs, ground clutter and desert plants of a market from simple meshes.
 * Flat helpers draw pictures in planes of constant z, and these are stacked a few millimetres
 * apart so that no two layers share a depth. Rugs are made upright, then hung or laid by the rack
 * and the tent. Variety comes from the Random that the caller passes in, except for the billboard
 * with its fixed seed; a draw added or moved changes what is drawn after it.
 */
#include "places/parts/bazaar.h"

#include <cmath>

#include "places/parts/stores.h"
#include "places/parts/walls.h"

namespace art {
using namespace palette;

namespace {

Mesh diamond(Vec2 half, float z, Colour colour) {
    return polygon({{0, -half.y, z}, {half.x, 0, z}, {0, half.y, z}, {-half.x, 0, z}}, colour);
}

/// Strokes that pass for a line of writing, centred on the origin.
Mesh lettering(float width, float height, float z, Colour colour, Random& random) {
    Mesh line;
    // Stops once no more than one height is left, so that the last word is no sliver; a width no
    // greater than the height gives an empty mesh. The height must be above zero, because x
    // advances by multiples of it.
    for (float x = -width / 2; x < width / 2 - height;) {
        // The clamp ends the last word at the right edge. With width 3.2 and height 0.7, a word
        // that starts at x = 0.8 has 0.8 left, so a draw of 1.5 heights (1.05) is cut to 0.8.
        const float word = std::min(height * random.between(0.9f, 2), width / 2 - x), stroke = height * 0.2f;
        const float stem = x + random.pick({0.f, word / 2, word - stroke});
        // The upright starts at the bar's top edge, so the two don't overlap in their common
        // plane.
        line += facing({x, -height / 2}, {x + word, stroke - height / 2}, z, colour) +
                facing({stem, stroke - height / 2}, {stem + stroke, height * random.between(0.1f, 0.5f)}, z, colour);
        x += word + height * 0.35f;
    }
    return line;
}

/// A ragged disc that faces up.
Mesh blot(Random& random, float radius, float y, Colour middle, Colour edge) {
    constexpr int points = 14;
    Points rim;
    for (int i = 0; i < points; ++i) {
        // The count of points is even, so long and short reaches still alternate where the last
        // meets the first. A long one is at most 1.15 times the radius, a short one at least 0.56
        // of it.
        const float reach = radius * (i % 2 ? 0.7f : 1) * random.between(0.8f, 1.15f);
        rim.push_back({sinDegrees(360.f * i / points) * reach, y, cosDegrees(360.f * i / points) * reach});
    }
    Mesh disc;
    for (int i = 0; i < points; ++i) {
        disc += polygon({{0, y, 0}, rim[i], rim[(i + 1) % points]}, edge);
        // Corner 0 is the centre in the triangle just added, so this has to follow the polygon
        // call.
        disc.faces.back().corners[0].colour = middle;
    }
    return disc;
}

} // namespace

Colour dye(Random& random) {
    return random.pick({teal, blue, orange, ochre, terracotta, palmLeaf});
}

Mesh rug(Vec2 size, Random& random) {
    // Ground and figure can both come out ochre; the plaster between them keeps the pattern
    // visible.
    const Colour ground = dye(random), figure = random.pick({navy, walnut, ochre});
    // The field is 0.34 m smaller than the rug both ways, so a rug must be larger than that in
    // each dimension.
    const Vec2 half = size * 0.5f, border = half - Vec2{0.1f, 0.1f}, field = half - Vec2{0.17f, 0.17f};
    return facing(half * -1, half, 0, figure) + facing(border * -1, border, 0.006f, plaster) +
           facing(field * -1, field, 0.012f, ground) + diamond(field * 0.85f, 0.018f, plaster) +
           diamond(field * 0.55f, 0.024f, figure);
}

Mesh shopSign(Random& random) {
    // The board below is 0.06 thick, so its surface lies at z = 0.03. The painted field sits 1 cm
    // in front of that and the lettering another 1 cm.
    const Mesh face = facing({-0.5f, -0.27f}, {0.5f, 0.27f}, 0.04f, dye(random)) +
                      lettering(0.85f, 0.2f, 0.05f, plaster, random).at(0, 0.1f, 0) +
                      lettering(0.6f, 0.1f, 0.05f, plaster, random).at(0, -0.14f, 0);
    const Mesh board = box({1.1f, 0.64f, 0.06f}, woodDark) + face.around(2);
    // The quarter turn sets the board edge-on to the wall, from z = 0.2 to 1.3, with its top at y
    // = 0.32 just under the arm.
    return board.turned(0, 90, 0).at(0, 0, 0.75f) + strut({0, 0.35f, 0}, {0, 0.35f, 1.4f}, 0.05f, soot) +
           strut({0, 0.85f, 0}, {0, 0.35f, 1.1f}, 0.03f, soot);
}

Mesh posters(Random& random) {
    Mesh bills;
    for (float i = 0; i < 2; ++i) {
        const Colour ink = dye(random);
        const Mesh bill = facing({-0.26f, -0.36f}, {0.26f, 0.36f}, 0, random.pick({plaster, white, straw})) +
                          diamond({0.17f, 0.17f}, 0.006f, ink).at(0, 0.12f, 0) +
                          lettering(0.42f, 0.1f, 0.006f, soot, random).at(0, -0.2f, 0);
        // The bills are 0.52 wide but 0.46 apart, so they overlap. The second lies 14 mm in front
        // of the first, which clears the first one's print at 6 mm.
        bills += bill.turned(0, 0, random.within(7)).at(i * 0.46f - 0.23f, random.within(0.12f), 0.03f + i * 0.014f);
    }
    return bills;
}

Piece teaTable(Random& random) {
    constexpr int gores = 8;
    const Colour cloth = dye(random);
    // The half width 0.56 is 1.35 times the tangent of 22.5 degrees, so eight gores close the
    // ring. Another count needs another width, and must be even for the stripes to alternate.
    const Mesh gore = polygon({{0, 2.75f, 0}, {-0.56f, 2.25f, 1.35f}, {0.56f, 2.25f, 1.35f}}, {}) +
                      facing({-0.56f, 2.1f}, {0.56f, 2.25f}, 1.35f, {});
    Piece table{column(0.03f, 2.8f, woodDark, 4)};
    for (int i = 0; i < gores; ++i)
        table.always += gore.painted(i % 2 ? plaster : cloth).twoSided().turned(0, 360.f * i / gores, 0);
    table.close += lathe({{0.3, 0}, {0.07, 0.1}, {0.07, 0.68}, {0.55, 0.7}, {0.55, 0.75}}, wood) +
                   lathe({{0.07, 0.75}, {0.11, 0.84}, {0.02, 0.98}}, brass, 5).at(0.25f, 0, 0.1f);
    const Mesh stool =
        lathe({{0.2, 0}, {0.12, 0.22}, {0.2, 0.4}}, woodDark, 5) + column(0.21f, 0.07f, cloth, 5).at(0, 0.4f, 0);
    table.close += stool.at(0.85f, 0, 0).around(3);
    table.block(Surface::wood, column(0.55f, 0.75f, wood, 6));
    return table;
}

Piece rugRack(Random& random) {
    Piece rack{strut({1.7f, 0, 0}, {1.7f, 2.3f, 0}, 0.1f, woodDark).mirrored() +
               strut({-1.85f, 2.2f, 0}, {1.85f, 2.2f, 0}, 0.08f, wood)};
    for (float x : {-1.08f, 0.f, 1.08f}) {
        const float drop = random.between(1.5f, 1.95f);
        // Centring at 2.25 - drop / 2 keeps the top edge just above the rail whatever the length:
        // a drop of 1.6 hangs from 2.25 down to 0.65. The half-turned copy is made before the
        // shift to x, so it hangs behind the same spot.
        rack.always += rug({1, drop}, random).at(0, 2.25f - drop / 2, 0.045f).around(2).at(x, 0, 0);
    }
    rack.block(Surface::barrier, slab(3.4f, 2.2f, 0.2f, {}));
    return rack;
}

Piece caravanTent(Random& random) {
    const Colour band = dye(random);
    const Mesh roof = awning(6.2f, 2.3f, band, adobePale).at(0, 3, 0).around(2);
    // The last corner meets the ground at z = 0.9 rather than 2.1, so the side slants back from
    // the eave.
    const Mesh end =
        polygon({{3, 0, -2.1f}, {3, 2.3f, -2.1f}, {3, 2.95f, 0}, {3, 2.3f, 2.1f}, {3, 0, 0.9f}}, adobePale);
    Piece tent{roof + (end.mirrored() + facing({-3, 0}, {3, 2.35f}, -2.1f, adobePale)).twoSided()};
    tent.always += strut({3, 0, 2.15f}, {3, 2.5f, 2.15f}, 0.09f, woodDark).mirrored() +
                   strut({3, 0, 0}, {3, 3.3f, 0}, 0.1f, woodDark).mirrored();
    tent.close += strut({3, 2.3f, 2.15f}, {3.9f, 0, 3}, 0.025f, sandbag).mirrored();
    // The pitch of -90 lays the rug face up, and the yaw then runs its 4.6 m along the tent.
    tent.close += rug({3.2f, 4.6f}, random).turned(-90, 90, 0).at(0, 0.06f, 0.3f) +
                  rug({1.3f, 1.9f}, random).at(-1.5f, 1.2f, -2.06f) + rug({1.3f, 1.9f}, random).at(1.2f, 1.2f, -2.06f);
    for (float x : {-1.9f, -0.6f, 1.6f})
        tent.close += slab(0.9f, 0.32f, 0.6f, dye(random), 0.1f).turned(0, random.within(20), 0).at(x, 0.06f, -1.4f);
    // The side blocks span z = -2.1 to 0.9, where the cloth meets the ground, and so leave the
    // slanted front corners open.
    tent.block(Surface::wood,
               slab(6, 2.3f, 0.1f, {}).at(0, 0, -2.1f) + slab(0.1f, 2.3f, 3, {}).at(3, 0, -0.6f).mirrored());
    return tent + pots(random).at(2.3f, 0, 1.5f);
}

Piece tradeGoods(Random& random) {
    Mesh bales;
    for (Vec3 spot : {Vec3{-0.52f, 0, 0}, {0.52f, 0, 0.05f}, {-0.1f, 0.6f, 0}}) {
        // The straps are slightly taller and deeper than the bale, so they show as bands around
        // it.
        const Mesh bale = slab(1, 0.6f, 0.8f, mix(dye(random), sandbag, random.between(0.2f, 0.9f)), 0.1f) +
                          slab(0.05f, 0.615f, 0.825f, woodDark, 0.02f).at(0.24f, 0, 0).mirrored();
        bales += bale.turned(0, random.within(10), 0).at(spot);
    }
    Piece goods;
    goods.detail(Surface::wood, bales, sandbag);
    return goods;
}

Piece billboard() {
    Random random(3);
    Piece board;
    // The posts go 0.5 m into the ground and touch the back of the board at z = -0.07.
    board.build(Surface::wood, slab(6, 2.8f, 0.14f, woodDark).at(0, 2.6f, 0) +
                                   slab(0.2f, 5.6f, 0.2f, bark).at(2.2f, -0.5f, -0.17f).mirrored());
    board.always += facing({-2.85f, 2.75f}, {2.85f, 5.25f}, 0.09f, teal) +
                    facing({-2.85f, 2.75f}, {2.85f, 3.35f}, 0.11f, plaster) +
                    cylinder(0.75f, 0.04f, yellow, 12).alongZ().at(1.8f, 4.3f, 0.11f);
    board.always += lettering(3.2f, 0.7f, 0.11f, white, random).at(-0.9f, 4.55f, 0) +
                    lettering(2.6f, 0.3f, 0.11f, white, random).at(-0.9f, 3.8f, 0) +
                    lettering(5, 0.28f, 0.13f, terracotta, random).at(0, 3.05f, 0);
    return board;
}

Piece litter(Random& random) {
    // Drawn once, so that the three pieces are of one kind.
    const int kind = random.below(4);
    Mesh heap;
    for (int i = 0; i < 3; ++i) {
        const Mesh piece = kind == 0   ? lying({-0.11f, -0.15f}, {0.11f, 0.15f}, 0.03f, plaster)
                           : kind == 1 ? slab(0.13f, 0.03f, random.between(0.5f, 1.1f), mix(wood, driftwood, i / 2.f))
                           : kind == 2
                               ? slab(0.3f, 0.1f, 0.16f, i ? adobe : brick)
                               : polygon({{0, 0.07f, 0.14f}, {0.12f, 0, -0.1f}, {-0.1f, 0.02f, -0.08f}}, terracotta);
        // The underside is dropped before the turn, while it still points straight down.
        heap += without(piece, {0, -1, 0})
                    .turned(random.within(6), random.within(180), 0)
                    .at(random.within(0.6f), 0.02f, random.within(0.6f));
    }
    return trimming(heap);
}

Piece cobbles(Random& random, Colour colour) {
    const Mesh stones = stonework(random, {0.8f, 0.5f}, {0.42f, 0.3f}, 13, colour);
    // The shift depends on position alone, so corners that coincide move together and no crack
    // opens between faces.
    return trimming(stones.turned(-90, 0, 0).withCorners([](Corner& corner) {
        corner.position += Vec3{0.03f * noise(corner.position.x * 7, corner.position.z * 7), 0.022f,
                                0.03f * noise(corner.position.x * 7, corner.position.z * 7, 1)};
    }));
}

Piece ripples(Random& random, Colour colour) {
    Mesh ridges;
    for (float z : {-0.6f, -0.2f, 0.2f, 0.6f}) {
        const float half = random.between(0.7f, 1.4f), bow = random.between(0.08f, 0.2f);
        const Vec3 left{-half, 0, 0}, right{half, 0, 0}, crest{random.within(0.3f), 0.045f, bow};
        // The near slope climbs to the crest over `bow`, and the darker far side drops back to the
        // ground within 0.1 m.
        const Mesh ridge = polygon({left, crest, right}, colour) +
                           polygon({left, {crest.x, 0, bow + 0.1f}, crest}, colour.shade(0.9f)) +
                           polygon({crest, {crest.x, 0, bow + 0.1f}, right}, colour.shade(0.9f));
        ridges += ridge.at(random.within(0.6f), 0.004f, z);
    }
    return trimming(ridges);
}

Piece shellHole(Random& random, Colour ground) {
    Piece hole{blot(random, 1.9f, 0.048f, soot, mix(ground, mud, 0.3f))};
    // Eleven steps of 33 degrees make 363, just about a full ring. Each rock is moved out first
    // and then swung round the centre.
    for (int i = 0; i < 11; ++i)
        hole.close += rock(Vec3{1.3f, 0.6f, 1} * random.between(0.2f, 0.5f), mix(ground, mud, 0.55f), i, 7)
                          .at(0, 0.05f, random.between(0.8f, 1.2f))
                          .turned(0, i * 33.f, 0);
    return hole;
}

Piece pricklyPear(Random& random) {
    Mesh plant;
    for (int stem = 0; stem < 3; ++stem) {
        Vec3 joint{0, -0.05f, 0};
        float lean = (stem - 1) * 38.f;
        // The stems get 2, 3 and 2 pads. The lean carries over from pad to pad, so a stem bends
        // instead of zigzagging about its first angle.
        for (int pad = 0; pad < 2 + stem % 2; ++pad, lean += random.within(40)) {
            const Rotation turn = Rotation::fromAngles({0, stem * 25 + random.within(25), lean});
            plant += lathe({{0.04, 0}, {0.2, 0.32}, {0.11, 0.52}}, mix(palmLeaf, teal, random.between(0.1f, 0.35f)), 4)
                         .scaled(1, 1, 0.35f)
                         .turned(turn)
                         .at(joint);
            // Moves 0.48 along the pad's own axis, less than its height of 0.52, so the next pad
            // grows out of its tip.
            joint += turn * Vec3{0, 0.48f, 0};
        }
        plant += rock({0.1f, 0.14f, 0.1f}, yellow, stem, 5).at(joint + Vec3{0, 0.06f, 0});
    }
    return trimming(plant.scaled(random.between(0.8f, 1.3f)));
}

Piece acacia(Random& random) {
    const Vec3 fork{random.within(0.3f), 1.8f, random.within(0.3f)};
    Piece tree;
    tree.build(Surface::wood, taperedTube({0, -0.4f, 0}, fork, 0.26f, 0.17f, bark, 5));
    for (int i = 0; i < 4; ++i) {
        const float reach = random.between(1.3f, 2.3f), height = random.between(3.7f, 4.9f);
        const Vec3 crown{sinDegrees(i * 95.f) * reach, height, cosDegrees(i * 95.f) * reach};
        const Colour green = mix(scrub, palmLeaf, random.between(0.2f, 0.8f));
        // A branch starts 0.15 below the fork to bury its end in the trunk, and the flat crown is
        // centred on its tip.
        tree.always += taperedTube(fork - Vec3{0, 0.15f, 0}, crown, 0.13f, 0.05f, bark, 4) +
                       graded(rock({3.8f, 1.1f, 3.4f}, green, random.below(1000), 14), 0.8f, 1.12f).at(crown);
    }
    return tree;
}

} // namespace art
