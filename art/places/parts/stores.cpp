/*
 * Models small props in two layers: some functions return a bare Mesh, and the others place such
 * meshes in a Piece under a surface, or in its `always`, `close` and `block` parts. Props that
 * stand on the ground are built up from y = 0, so a stack is made by lifting a prop by the height
 * of what lies beneath it. The pots and sacks draw from the caller's Random, so each call moves
 * that sequence on for whatever is built next.
 */
#include "places/parts/stores.h"

namespace art {
using namespace palette;

Mesh drum(Colour colour, Colour band) {
    // Pairs of radius and height, from the foot up. The last point drops from 0.9 to 0.87 as it
    // goes inwards, which sinks the lid below the rim.
    const Outline line{{0.29, 0},    {0.28, 0.28}, {0.305, 0.3}, {0.28, 0.33}, {0.28, 0.57},
                       {0.305, 0.6}, {0.28, 0.62}, {0.295, 0.9}, {0.26, 0.87}};
    return lathe(line, colour, 9).paintedBy([&](Vec3 centre, Vec3, Colour own) {
        // Tests the centre of a face: the plain wall from 0.33 to 0.57 has its centre at 0.45 and
        // takes the band, while the ribs beside it, at about 0.32 and 0.59, keep their own colour.
        return centre.y > 0.34f && centre.y < 0.56f ? band : own;
    });
}

Mesh crateMesh(float size, Colour colour) {
    // All measures are for a cube of side 1 about the origin. Only the last line stands it on the
    // ground and scales it, so the rails of a larger crate grow with it.
    constexpr float rail = 0.12f, edge = 0.5f, inner = edge - rail, panelDepth = 0.47f;
    const Colour frame = colour.shade(0.8f);
    Mesh side;
    // Four planks fill the opening between the rails, from -0.38 to 0.38, each 0.19 high.
    // Alternate shades tell them apart.
    for (int i = 0; i < 4; ++i)
        side += facing({-edge, -inner + i * inner / 2}, {edge, -inner + (i + 1) * inner / 2}, panelDepth,
                       colour.shade(i % 2 ? 1.06f : 0.96f));
    side +=
        without(without(box({rail, 1, 0.04f}, frame), {0, 0, -1}), {0, -1, 0}).at(edge - rail / 2, 0, 0.48f).mirrored();
    // The second rail lies 0.88 lower, which takes it from 0.44 to -0.44.
    side += strut({-inner, inner + rail / 2, 0.44f}, {inner, inner + rail / 2, 0.44f}, rail, frame)
                .repeated(2, {0, rail - 1, 0});
    side += strut({-inner, -inner, 0.44f}, {inner, inner, 0.44f}, 0.1f, frame.shade(1.08f));
    Mesh lid;
    for (int i = 0; i < 4; ++i)
        lid += lying({-0.47f + i * 0.235f, -0.47f}, {-0.235f + i * 0.235f, 0.47f}, 0.48f,
                     colour.shade(i % 2 ? 1.06f : 0.96f));
    return (side.around(4) + lid).at(0, edge, 0).scaled(size);
}

Mesh ammunitionBox() {
    // At 0.285 the stencil stands 1 cm proud of the body, whose front is at 0.275, yet stays
    // behind the lid's edge at 0.295.
    const Mesh stencil = facing({-0.22f, 0.14f}, {0.22f, 0.22f}, 0.285f, yellow);
    return slab(1.1f, 0.34f, 0.55f, olive) + slab(1.14f, 0.08f, 0.59f, olive.shade(1.1f)).at(0, 0.34f, 0) +
           slab(0.07f, 0.44f, 0.61f, oliveDark).at(0.38f, 0, 0).mirrored() + stencil.around(2);
}

Mesh wheel(float radius, float width, Colour hub) {
    return (cylinder(radius, width, rubber, 10, radius * 0.14f) + cylinder(radius * 0.52f, width + 0.03f, hub, 6))
        .alongX();
}

Mesh ladderMesh(float height, Colour colour) {
    // This is both the gap between rungs and the height of the first. A ladder of 3 m gets
    // int(9.09 - 0.3) = 8 rungs, the last at 2.64 m, so the top rung stays at least 0.1 m below
    // the ends of the rails.
    constexpr float rung = 0.33f;
    return slab(0.07f, height, 0.09f, colour).at(0.3f, 0, 0).mirrored() +
           strut({-0.3f, rung, 0}, {0.3f, rung, 0}, 0.05f, colour.shade(1.15f))
               .repeated(static_cast<int>(height / rung - 0.3f), {0, rung, 0});
}

Piece crate(float size) {
    Piece piece;
    piece.detail(Surface::wood, crateMesh(size, woodLight), woodLight.shade(0.88f));
    return piece;
}

Piece crateStack() {
    // The small crate rests on the left one, so its y of 1.2 must follow that crate's size.
    return crate(1.2f).at(-0.62f, 0, 0) + crate(1.1f).turned(8).at(0.64f, 0, 0.08f) +
           crate(0.85f).turned(-17).at(-0.45f, 1.2f, 0);
}

Piece drums(Colour colour) {
    Piece group;
    // The widest rib has a radius of 0.305, so centres must be at least 0.61 apart. The closest
    // two here are about 0.65 apart.
    group.detail(Surface::metal, drum(colour, colour.shade(1.15f)).at(-0.33f, 0, 0), colour);
    group.detail(Surface::metal, drum(rust, rust.shade(0.9f)).at(0.33f, 0, -0.08f), rust);
    group.detail(Surface::metal, drum(colour.shade(0.85f), plaster).at(0.04f, 0, 0.53f), colour);
    return group;
}

Piece ammunitionStack() {
    // A box is 0.44 high over its straps. The layers start at 0.12, 0.55 and 0.98, so each upper
    // one sinks 1 cm into the one below and no gap shows.
    const Mesh pair = ammunitionBox().at(0, 0, -0.31f).repeated(2, {0, 0, 0.62f});
    Piece stack;
    stack.detail(Surface::wood,
                 slab(1.4f, 0.12f, 1.4f, wood) + pair.at(0, 0.12f, 0) + pair.turned(0, 90, 0).at(0, 0.55f, 0), olive);
    stack.close += ammunitionBox().turned(0, 20, 0).at(0, 0.98f, 0.1f);
    return stack;
}

Piece tyres() {
    const Mesh tyre = torus(0.34f, 0.3f, rubber.shade(1.3f), 8, 5).at(0, 0.13f, 0);
    Piece stack;
    stack.detail(Surface::wood, tyre + tyre.at(0.06f, 0.26f, 0.03f) + tyre.at(-0.03f, 0.52f, 0.06f), rubber);
    stack.close += tyre.turned(0, 0, -50).at(0.65f, 0.3f, 0);
    return stack;
}

Piece container(Colour colour) {
    const Colour frame = colour.shade(0.8f);
    Piece piece;
    piece.always += slab(5.9f, 2.55f, 2.3f, colour);
    piece.block(Surface::metal, slab(6, 2.6f, 2.4f, colour));
    // Models one long side and the end at +x; the half turn at the end supplies the other two.
    // Thirteen ribs 0.425 apart run from -2.55 to 2.55.
    Mesh half =
        strut({-2.55f, 0.1f, 1.13f}, {-2.55f, 2.5f, 1.13f}, 0.14f, colour.shade(1.08f)).repeated(13, {0.425f, 0, 0});
    half += slab(0.16f, 2.62f, 0.16f, frame).at(2.93f, 0, 1.14f).mirrored();
    half += strut({-2.9f, 0.08f, 1.14f}, {2.9f, 0.08f, 1.14f}, 0.15f, frame).repeated(2, {0, 2.45f, 0});
    half += strut({2.97f, 0.1f, -0.75f}, {2.97f, 2.5f, -0.75f}, 0.05f, steel).repeated(4, {0, 0, 0.5f});
    piece.close += half.around(2);
    return piece;
}

Piece pots(Random& random) {
    const Outline jar{{0.14, 0}, {0.3, 0.32}, {0.26, 0.55}, {0.12, 0.68}, {0.17, 0.78}, {0.08, 0.72}};
    Mesh group;
    for (Vec3 spot : {Vec3{}, {0.55f, 0, 0.15f}}) {
        // Terracotta is listed twice to make it likelier than the other colours.
        const Colour colour = random.pick({terracotta, terracotta, ochre, teal});
        group += lathe(jar, colour, 7).scaled(random.between(0.65f, 1.2f)).at(spot);
    }
    return trimming(group);
}

Piece sacks(Random& random) {
    Mesh group;
    for (Vec3 spot : {Vec3{}, {0.6f, 0, 0.1f}, {0.25f, 0, 0.55f}}) {
        const Mesh sack =
            lathe({{0.22, 0}, {0.3, 0.15}, {0.25, 0.46}, {0.3, 0.52}}, sandbag, 6) +
            cone(0.25f, 0, 0.17f, random.pick({orange, yellow, terracotta, plaster, scrub}), 6).at(0, 0.6f, 0);
        group += sack.scaled(random.between(0.85f, 1.1f)).at(spot);
    }
    return trimming(group);
}

Piece handCart() {
    // Three struts across the whole wheel make six spokes.
    const Mesh spoked =
        (pipe(0.55f, 0.46f, 0.08f, woodDark, 10) + strut({-0.48f, 0, 0}, {0.48f, 0, 0}, 0.05f, wood).around(3))
            .alongX();
    Mesh bed = slab(1.2f, 0.08f, 2, wood) + slab(0.06f, 0.4f, 2, woodLight).at(0.6f, 0, 0).mirrored() +
               slab(1.2f, 0.4f, 0.06f, woodLight).at(0, 0, -1);
    bed += beam({0.5f, 0, 0}, {0.4f, 0, 2.3f}, {0.07f, 0.07f}, wood).mirrored();
    bed += ellipsoid({0.7f, 0.45f, 0.9f}, sandbag, 6).at(-0.15f, 0.3f, -0.4f).repeated(2, {0.3f, 0, 0.8f});
    Piece cart = trimming(bed.turned(15, 0, 0).at(0, 0.65f, 0) + spoked.at(0.72f, 0.55f, 0).mirrored());
    // The block is level and ends at z = 1, so it leaves out the tilt of the bed and the shafts
    // that reach beyond it.
    cart.block(Surface::wood, slab(1.4f, 1.05f, 2, wood));
    return cart;
}

} // namespace art
