/*
 * Builds standing vehicles and wrecks from simple solids, with the nose towards +z and the ground
 * at y = 0. Small helpers shape the cabin, nose, flank and rust, and each vehicle joins them into
 * a Piece whose meshes are split between those for any distance, for close by and for far off.
 * Plain boxes, much simpler than the meshes, are then given as what blocks. Colour depends on
 * order: rust is worked into a mesh first, and parts that should keep their own colour are added
 * afterwards. No state is shared between calls.
 */
#include "places/parts/vehicles.h"

#include "places/parts/stores.h"

namespace art {
using namespace palette;

namespace {

Mesh rusted(const Mesh& mesh, float amount) {
    return mesh.withCorners([&](Corner& corner) {
        // Rust is a function of position, so its patches run on unbroken from one part to the
        // next. Below a noise of -0.3 there is none, above 0.5 the full amount; at 0.1 and an
        // amount of 0.85 a corner is mixed by 0.425.
        const Vec3 p = corner.position;
        corner.colour = mix(corner.colour, rust.shade(0.85f),
                            amount * smoothStep(-0.3f, 0.5f, noise(p.z * 1.3f + p.y * 2, p.x * 1.7f + p.y)));
    });
}

/// Dark glass under a roof on four pillars. It stands on y = 0 and leans back.
Mesh cabin(Vec3 size, float roofLength, Colour paint) {
    // The roof is 0.14 narrower than the base on each side and sits 0.08 further back, which gives
    // the glass its slope. The glass itself is made slightly smaller than both, so that paint
    // stands out around it.
    const float x = size.x / 2, z = size.z / 2, roofX = x - 0.14f, roofZ = roofLength / 2, back = -0.08f;
    Mesh mesh = taperedBox({size.x - 0.06f, size.y, size.z - 0.06f}, {roofX * 2 - 0.06f, roofLength - 0.06f}, glassDark,
                           0, {0, back})
                    .grounded();
    mesh += slab(roofX * 2 + 0.06f, 0.08f, roofLength + 0.1f, paint, 0.03f).at(0, size.y - 0.02f, back);
    // Struts at the rear, just behind the middle and at the front are mirrored to the other side.
    for (float end : {-1.f, -0.1f, 1.f})
        mesh += strut({x - 0.04f, 0, end * (z - 0.04f)}, {roofX - 0.03f, size.y, end * roofZ + back}, 0.09f, paint)
                    .mirrored();
    return mesh;
}

/// A grille, lamps and a bumper, about the middle of a nose at z = 0.
Mesh nose(float width) {
    return box({width * 0.5f, 0.2f, 0.06f}, soot) +
           cylinder(0.1f, 0.08f, plaster, 6).alongZ().at(width * 0.36f, 0, 0).mirrored() +
           box({width + 0.06f, 0.13f, 0.16f}, steel, 0.03f).at(0, -0.25f, 0.03f);
}

/// The side of a car body, from tail to nose, with arches over its two wheels.
Outline flank(float half, float axle, float waist) {
    // Points are (z, y), running from the foot of the nose over the top to the foot of the tail.
    Outline side{{half, 0.32},         {half, waist - 0.17f}, {half - 1.2f, waist},
                 {0.1f - half, waist}, {-half, waist - 0.1f}, {-half, 0.36}};
    // The underside leads back from tail to nose, so the rear arch must come first or the outline
    // would cross itself. For the same reason half must exceed axle + 0.48.
    for (float z : {-axle, axle})
        side.insert(side.end(), {{z - 0.48f, 0.28}, {z - 0.28f, 0.7}, {z + 0.28f, 0.7}, {z + 0.48f, 0.28}});
    return side;
}

// One builder serves both lorries: covered chooses between canvas and bare hoops, and also decides
// whether the body rusts and how high it blocks.
Piece lorryOf(Colour paint, bool covered) {
    Mesh body = slab(2.2f, 0.9f, 1.6f, paint, 0.07f).at(0, 0.95f, 1.5f) +
                cabin({2.15f, 0.75f, 1.55f}, 1.3f, paint).at(0, 1.85f, 1.5f);
    body += taperedBox({1.6f, 0.85f, 1.3f}, {1.4f, 1.2f}, paint, 0.08f).at(0, 1.35f, 2.85f) +
            nose(1.7f).scaled(1.2f, 1.8f, 1).at(0, 1.3f, 3.5f);
    body += extrudeX({{2, 0.9}, {2.3, 1.3}, {3.2, 1.3}, {3.45, 1}, {3.15, 1.2}, {2.35, 1.2}}, 0.45f, paint.shade(0.85f))
                .at(0.95f, 0, 0)
                .mirrored();
    body += slab(1.2f, 0.3f, 6.4f, soot).at(0, 0.65f, 0) +
            slab(2.35f, 0.7f, 4, paint.shade(0.9f), 0.04f).at(0, 1.15f, -1.4f);
    const Outline hoop{{-1.15, 1.85}, {1.15, 1.85}, {1.15, 2.7}, {0.75, 3.1}, {-0.75, 3.1}, {-1.15, 2.7}};
    // Three lengths of 1.3, set 1.3 apart, join into one tilt.
    if (covered) body += extrudeZ(hoop, 1.3f, canvas, 0.04f).at(0, 0, -2.7f).repeated(3, {0, 0, 1.3f});
    // Starting at 1 skips the hoop's bottom edge, which would lie across the load bed. The modulo
    // joins the last point to the first.
    for (std::size_t i = 1; !covered && i < hoop.size(); ++i) {
        const Vec2 from = hoop[i], to = hoop[(i + 1) % hoop.size()];
        body += strut({from.x, from.y, -3.3f}, {to.x, to.y, -3.3f}, 0.06f, soot).repeated(4, {0, 0, 1.25f});
    }
    Piece piece{covered ? body : rusted(body, 0.7f)};
    for (float z : {2.75f, -1.2f, -2.4f}) piece.close += wheel(0.54f, 0.38f, paint).at(0.98f, 0.54f, z).mirrored();
    // Plain blocks take the place of the wheels at a distance; the rear one spans both back axles.
    piece.distant += slab(2.3f, 1, 1, rubber).at(0, 0, 2.75f) + slab(2.3f, 1, 2.2f, rubber).at(0, 0, -1.8f);
    // With the canvas on, the whole back blocks up to 3 m. Without it only the cab rises above the
    // bed, so the thin hoops stop nothing.
    piece.block(Surface::metal,
                slab(2.3f, 1.85f, 6.9f, paint) + (covered ? slab(2.2f, 3, 5.7f, paint).at(0, 0, -0.55f)
                                                          : slab(2.1f, 2.6f, 1.5f, paint).at(0, 0, 1.5f)));
    return piece;
}

} // namespace

Piece wreckedCar(Colour paint) {
    Mesh body = extrudeX(flank(2.1f, 1.3f, 0.95f), 1.7f, paint, 0.06f) +
                cabin({1.56f, 0.5f, 2.2f}, 1.4f, paint).at(0, 0.94f, -0.25f);
    // The lid is first moved so that its rear edge lies near the origin. The turn then swings it
    // open about that edge, and the last move sets it before the windscreen.
    body += box({1.4f, 0.04f, 1.05f}, paint).at(0, 0, 0.52f).turned(-28, 0, 4).at(0, 0.96f, 0.95f);
    // The dark underside joins after the rusting, so it stays black.
    body = rusted(body, 0.85f) + slab(1.4f, 0.5f, 3.6f, black).at(0, 0.25f, 0);
    Mesh trim = nose(1.65f).turned(0, 0, 4).at(0, 0.63f, 2.1f) + box({1.7f, 0.12f, 0.14f}, rust).at(0, 0.42f, -2.12f);
    // The wheels are a mirrored pair at the rear and a single one in front.
    trim += wheel(0.34f, 0.24f, rust).at(0.74f, 0.36f, -1.3f).mirrored() +
            wheel(0.34f, 0.24f, rust).at(-0.74f, 0.36f, 1.3f);
    trim += box({1.25f, 0.12f, 0.85f}, soot).turned(8, 0, 0).at(0, 0.84f, 1.45f);
    // Body and trim get the same tilt and drop, or they would come apart. The blocking boxes stay
    // level.
    const auto sunk = [](const Mesh& mesh) { return mesh.turned(2.5f, 0, -4).at(0, -0.12f, 0); };
    Piece car{sunk(body), sunk(trim)};
    car.block(Surface::metal, slab(1.7f, 0.85f, 4.2f, paint) + slab(1.4f, 1.35f, 1.7f, paint).at(0, 0, -0.3f));
    return car;
}

Piece pickup(Colour paint) {
    Mesh body = extrudeX(flank(2.4f, 1.5f, 1.05f), 1.8f, paint, 0.06f) +
                cabin({1.7f, 0.62f, 1.6f}, 1.15f, paint).at(0, 1.04f, 0.45f);
    body += slab(0.08f, 0.22f, 1.95f, paint).at(0.82f, 1.03f, -1.35f).mirrored() +
            slab(1.7f, 0.22f, 0.08f, paint).at(0, 1.03f, -2.3f);
    Piece truck{rusted(body, 0.25f) + slab(1.5f, 0.6f, 4.2f, black).at(0, 0.2f, 0)};
    // One wheel is repeated 3 m along and then mirrored, which puts all four under the arches that
    // flank cuts at 1.5 either way.
    truck.close += nose(1.75f).at(0, 0.72f, 2.4f) +
                   wheel(0.38f, 0.28f, steel).at(0.78f, 0.36f, -1.5f).repeated(2, {0, 0, 3}).mirrored();
    truck.close += crateMesh(0.7f, woodLight).turned(0, 12, 0).at(0.3f, 1, -0.95f) +
                   drum(blue, blue).scaled(0.85f).at(-0.35f, 0.9f, -1.75f);
    truck.block(Surface::metal, slab(1.8f, 1.15f, 4.8f, paint) + slab(1.6f, 1.7f, 1.4f, paint).at(0, 0, 0.4f));
    return truck;
}

Piece lorry(Colour paint) {
    return lorryOf(paint, true);
}
Piece burntLorry() {
    return lorryOf(soot.shade(1.3f), false);
}

Piece tractor() {
    Piece piece;
    // Each wheel is as high above the ground as its own radius, so the big and the small ones all
    // stand on y = 0.
    piece.always +=
        slab(0.8f, 0.7f, 1.8f, blue, 0.1f).at(0, 0.8f, 0.7f) + slab(0.6f, 0.5f, 2.6f, gunmetal).at(0, 0.45f, 0.2f);
    piece.always += wheel(0.8f, 0.45f, yellow).at(0.75f, 0.8f, -0.8f).mirrored() +
                    wheel(0.42f, 0.25f, yellow).at(0.62f, 0.42f, 1.2f).mirrored();
    piece.close +=
        extrudeX({{-1.6, 1.3}, {-1.2, 1.75}, {-0.4, 1.75}, {0, 1.3}, {-0.45, 1.66}, {-1.15, 1.66}}, 0.5f, blue)
            .at(0.72f, 0, 0)
            .mirrored();
    piece.close +=
        slab(0.5f, 0.1f, 0.5f, leather).at(0, 1.15f, -0.9f) + slab(0.5f, 0.5f, 0.08f, leather).at(0, 1.2f, -1.15f);
    piece.close += torus(0.2f, 0.05f, black, 8, 3).turned(-40, 0, 0).at(0, 1.65f, -0.35f) +
                   column(0.05f, 0.9f, soot, 5).at(0.25f, 1.5f, 1.1f);
    piece.close += box({0.55f, 0.45f, 0.05f}, soot).at(0, 1.12f, 1.6f);
    piece.block(Surface::metal, slab(1.7f, 1.5f, 3.2f, blue));
    return piece;
}

Piece cargoPlane() {
    const Colour paint = mix(fieldGrey, steel, 0.5f);
    // The rings run from tail to nose and have ten points each, so that they join one to one.
    const Mesh fuselage = loft({ovalZ({0, 3.6f, -10}, {0.5f, 0.5f}, 10), ovalZ({0, 2.3f, -3.5f}, {3, 3.1f}, 10),
                                ovalZ({0, 2.3f, 5.6f}, {3, 3.1f}, 10), ovalZ({0, 2.2f, 6.6f}, {2.8f, 2.8f}, 10),
                                ovalZ({0, 1.85f, 7.6f}, {2.2f, 1.9f}, 10), ovalZ({0, 1.65f, 8.8f}, {0.8f, 0.7f}, 10)},
                               paint);
    Piece plane;
    plane.build(Surface::metal, fuselage.paintedBy([](Vec3 centre, Vec3, Colour own) {
        // Faces are coloured by their centres. The windscreen is the upper part of the section
        // between the rings at 6.6 and 7.6, so moving those rings means changing these limits too.
        return centre.z > 6.6f && centre.z < 7.6f && centre.y > 2.4f ? glassDark
               : centre.y < 1.6f                                     ? own.shade(1.25f)
                                                                     : own;
    }));
    // The wing grows along z from its root, narrowing to half the chord, and is then turned to
    // reach out sideways. Mirroring supplies the other side, so a span of 12 makes 24 m.
    const auto wing = [&](float span, float chord) {
        return loft({ovalZ({}, {chord, chord * 0.15f}, 6), ovalZ({0, 0.2f, span}, {chord * 0.5f, chord * 0.06f}, 6)},
                    paint)
            .turned(0, 90, 0);
    };
    plane.build(Surface::metal, wing(12, 3.6f).at(0, 3.7f, 1.5f).mirrored());
    plane.always += wing(4.2f, 2.2f).at(0, 3.7f, -8.8f).mirrored() +
                    extrudeX({{-9.9, 3.6}, {-6, 3.6}, {-8.6, 7.6}, {-9.9, 7.6}}, 0.28f, paint, 0.08f);
    // The band is 0.04 thicker than the fin, so it shows on both faces. Its front corners follow
    // the fin's sloping edge, which at height 6.2 has come back from -6 to about -7.69.
    plane.always += extrudeX({{-9.9, 6.2}, {-7.72, 6.2}, {-8.15, 6.9}, {-9.9, 6.9}}, 0.32f, ochre);
    // The engine is shaped upright about y, blades included, and laid along z only when it is
    // placed.
    Mesh engine = lathe({{0.2, -2}, {0.62, 0}, {0.62, 1.8}, {0.3, 2.1}, {0, 2.7}}, fieldGrey, 8);
    engine += taperedBox({0.3f, 0.05f, 1.7f}, {0.2f, 1.7f}, black).at(0, 2.25f, 0.95f).turned(0, 20, 0).around(4);
    plane.always += engine.alongZ().at(4.4f, 3.45f, 2).mirrored() +
                    ellipsoid({1.2f, 1.2f, 4.5f}, paint, 6).at(1.4f, 1.2f, 0.5f).mirrored();
    plane.always += wheel(0.5f, 0.4f, steel).at(1.5f, 0.5f, -0.1f).repeated(2, {0, 0, 1.2f}).mirrored() +
                    wheel(0.42f, 0.5f, steel).at(0, 0.42f, 6.2f);
    // Each rod runs right through the hull and sticks out 0.02 at both ends, so six rods make
    // twelve portholes.
    plane.close += cylinder(0.18f, 3.04f, glassDark, 6).alongX().at(0, 2.3f, -2.5f).repeated(6, {0, 0, 1.4f});
    // This fills the space beneath the belly, so nobody can pass under the hull there.
    plane.block(Surface::metal, slab(3.2f, 1.2f, 9, paint).at(0, 0, 2));
    return plane;
}

} // namespace art
