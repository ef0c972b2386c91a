/*
 * Builds farm and village props, from fences and crops to a crane and a boat. Each function
 * assembles boxes, lathes and extrusions in place, mostly with the ground at y = 0 and feet sunk a
 * little below it. Several props seed their own Random or use position noise and come out the same
 * on each call, while the stones and the fern draw from the caller's. Dark cores stand behind
 * loose stones and planks, so that gaps look deep rather than open.
 */
#include "places/parts/farmyard.h"

#include "places/parts/nature.h"

namespace art {
using namespace palette;

Piece railFence() {
    Piece fence;
    fence.always += strut({-1.5f, 0.95f, 0}, {1.5f, 0.98f, 0}, 0.1f, woodLight.shade(0.85f));
    // Both posts stand just inside the ends and differ in size, so panels joined every 3 m show an
    // uneven pair at the joint.
    fence.close += strut({-1.5f, 0.52f, 0}, {1.5f, 0.48f, 0}, 0.1f, wood) +
                   slab(0.15f, 1.4f, 0.17f, bark).at(-1.44f, -0.2f, 0) +
                   slab(0.1f, 1.3f, 0.14f, bark).at(1.46f, -0.2f, 0);
    fence.block(Surface::barrier, slab(3, 1.1f, 0.15f, {}));
    return fence;
}

Piece dryStoneWall() {
    Random random(6);
    Piece wall;
    // The core reaches from y = -0.2 to 0.8 and is thinner than the stones, so it shows only as
    // shade in their joints.
    wall.build(Surface::concrete, taperedBox({3, 1, 0.62f}, {3, 0.4f}, stone.shade(0.82f)).at(0, 0.3f, 0));
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i) {
            const Vec3 size{random.between(0.66f, 0.8f), 0.3f, 0.7f - row * 0.08f};
            const Mesh block = without(
                taperedBox(size, {size.x - 0.12f, size.z - 0.08f}, mix(stone, stoneLight, random.between(0, 1))),
                {0, -1, 0});
            // Odd rows shift by 0.25 to break the vertical joints. Stones are 0.66 to 0.8 long but
            // 0.75 apart, so some touch and some leave a gap.
            wall.close += block.turned(0, random.within(5), random.within(5))
                              .at(-1.2f + i * 0.75f + row % 2 * 0.25f, 0.14f + row * 0.3f, 0);
        }
    return wall;
}

Piece roundBale() {
    // Squaring the normal's y catches both flat ends at once. It works only while the cylinder is
    // still upright, so the painting comes before `alongX`.
    const auto ends = [](Vec3, Vec3 normal, Colour own) { return normal.y * normal.y > 0.9f ? own.shade(0.86f) : own; };
    Piece bale;
    // The centre is at 0.72 for a radius of 0.8, which sinks the bale 8 cm so that it rests on a
    // flat instead of a line.
    bale.build(Surface::wood, cylinder(0.8f, 1.3f, straw, 10).paintedBy(ends).mottled(0.05f).alongX().at(0, 0.72f, 0));
    // Longer but narrower cylinders stick out 2 cm and 4 cm at each end and read as rings of
    // rolled straw.
    bale.close +=
        (cylinder(0.52f, 1.34f, straw, 8) + cylinder(0.25f, 1.38f, straw.shade(0.84f), 6)).alongX().at(0, 0.72f, 0);
    return bale;
}

Piece baleStack() {
    const Mesh bale =
        slab(1.17f, 0.55f, 0.8f, straw, 0.06f) + slab(0.04f, 0.56f, 0.82f, dirt).at(0.28f, 0, 0).mirrored();
    Piece stack;
    stack.detail(Surface::wood,
                 (bale.at(0.6f, 0, 0).mirrored() + bale.turned(0, 6, 0).at(0.55f, 0.55f, 0).around(2)).mottled(0.04f),
                 straw);
    return stack;
}

Piece haystack() {
    // The pole ends 0.9 above the top of the straw.
    Piece stack{column(0.06f, 4.4f, bark, 4)};
    stack.build(Surface::wood,
                graded(lathe({{1.6, -0.3}, {1.85, 1}, {1.3, 2.4}, {0.2, 3.5}}, straw, 8).roughened(0.12f), 0.82f, 1.05f)
                    .mottled(0.04f));
    return stack;
}

Piece cornRow() {
    Random random(7);
    Piece row{extrudeX({{-0.75, -0.1}, {0.75, -0.1}, {0.3, 0.42}, {-0.3, 0.42}}, 4, straw.shade(0.9f))};
    for (int i = 0; i < 34; ++i) {
        const Vec3 tip{random.within(0.15f), random.between(0.7f, 1), random.within(0.15f)};
        const Mesh ear = graded(polygon({{-0.11f, 0.1f, 0}, {0.11f, 0.1f, 0}, tip}, straw), 0.9f, 1.18f).twoSided();
        // The spread along x matches the mound's 4 m, so rows set end to end keep an even density.
        row.close += ear.turned(0, random.within(90), 0).at(random.within(2), 0, random.within(0.6f));
    }
    return row;
}

Piece cabbageRow() {
    Piece row{extrudeX({{-0.7, -0.05}, {0.7, -0.05}, {0, 0.2}}, 4, mud)};
    // Plants stand at -1.6 to 1.6, every 0.8; the first of a next row, 4 m on, would stand at 2.4
    // and keep the spacing.
    for (int i = 0; i < 5; ++i)
        row.close +=
            rock({0.6f, 0.42f, 0.6f}, mix(leaf, teal, 0.15f + i % 2 * 0.15f), i, 8).at(i * 0.8f - 1.6f, 0.28f, 0);
    return row;
}

Piece scarecrow() {
    Mesh figure = column(0.05f, 1.9f, bark, 4) + taperedBox({0.6f, 0.8f, 0.25f}, {0.42f, 0.22f}, blue).at(0, 1.35f, 0) +
                  box({1.4f, 0.18f, 0.18f}, blue).at(0, 1.64f, 0);
    // The straw bar is longer than the sleeves and sticks out 0.175 at each cuff.
    figure += box({1.75f, 0.1f, 0.1f}, straw).at(0, 1.64f, 0) + sphere(0.19f, orange, 6).at(0, 1.95f, 0) +
              lathe({{0.4, 2.06}, {0.16, 2.12}, {0.1, 2.34}}, straw, 6);
    return trimming(figure.turned(0, 0, 5));
}

Piece trough() {
    Piece piece;
    // The water lies 1 cm above the top face and is 0.2 smaller both ways, which leaves a wooden
    // rim of 0.1 all round.
    piece.detail(Surface::wood,
                 taperedBox({2.2f, 0.6f, 0.55f}, {2.4f, 0.8f}, wood).grounded() +
                     lying({-1.1f, -0.3f}, {1.1f, 0.3f}, 0.61f, water),
                 wood);
    return piece;
}

Piece plankStack() {
    Mesh planks =
        slab(0.15f, 0.14f, 1.4f, woodDark).at(1.3f, 0, 0).mirrored() + slab(3.7f, 0.9f, 1.1f, woodDark).at(0, 0.14f, 0);
    for (int row = 0; row < 5; ++row)
        for (int i = 0; i < 2; ++i)
            planks += slab(4, 0.15f, 0.6f, woodLight.shade(1 + 0.1f * latticeNoise(row, i)))
                          .at(0.12f * latticeNoise(i, row, 1), 0.14f + row * 0.2f, i * 0.64f - 0.32f);
    Piece stack;
    stack.detail(Surface::wood, planks, woodLight);
    return stack;
}

Piece sawBench() {
    Piece bench;
    bench.build(Surface::wood, slab(7, 0.2f, 1.2f, wood).at(0, 0.7f, 0) +
                                   slab(0.25f, 0.7f, 1.1f, woodDark).at(-3, 0, 0).repeated(4, {2, 0, 0}));
    // The log ends at x = -0.5, inside the blade's radius of 0.75, so the blade bites into it; the
    // sawn board lies beyond the blade, from x = 0.8.
    bench.close += log(3.4f, 0.36f).at(-2.2f, 1.22f, 0) + cylinder(0.75f, 0.03f, chrome, 14).alongZ().at(0, 0.95f, 0) +
                   slab(2.6f, 0.08f, 0.6f, woodLight).at(2.1f, 0.9f, 0.1f);
    bench.close +=
        cone(1.2f, 0.1f, 0.5f, sandLight, 7).at(0.2f, 0.22f, 0.9f) + slab(1, 0.9f, 0.8f, teal, 0.08f).at(0, 0, -1.1f);
    return bench;
}

Piece derrick() {
    constexpr Vec3 head{0, 8.5f, 0}, tip{0, 7.5f, 5.5f};
    Piece crane;
    crane.build(Surface::wood,
                tube({0, -0.3f, 0}, head, 0.24f, wood) + tube({2.4f, -0.3f, -3}, head, 0.14f, bark, 5).mirrored());
    crane.always += tube({0, 1, 0.2f}, tip, 0.17f, wood, 5) + log(4.4f, 0.3f).turned(0, 20, 6).at(0, 3.6f, tip.z);
    // The slings meet the log as it is turned: at x = 1 a yaw of 20 degrees moves it 0.36 in z,
    // and a roll of 6 makes the two ends 0.2 apart in height. New angles for the log need new ends
    // here.
    crane.always += strut(head, tip, 0.05f, soot) + strut(tip, {0, 5, tip.z}, 0.05f, soot) +
                    strut({0, 5, tip.z}, {1, 3.9f, tip.z - 0.36f}, 0.04f, soot) +
                    strut({0, 5, tip.z}, {-1, 3.7f, tip.z + 0.36f}, 0.04f, soot);
    crane.close += cylinder(0.4f, 1, rust).alongX().at(0, 0.6f, -0.8f);
    return crane;
}

Piece campfire() {
    Mesh hearth = rock({0.45f, 0.3f, 0.35f}, stone, 2, 8).at(0, 0.08f, 0.7f).around(8) + column(0.62f, 0.04f, soot) +
                  tube({0, 0, 0.45f}, {0, 0.5f, 0}, 0.06f, bark, 4).around(5);
    // The tripod's legs run 0.05 past the centre, so that they cross at the top.
    hearth += rock({0.5f, 0.3f, 0.5f}, fire, 3, 8).at(0, 0.1f, 0).glowing() +
              strut({0, 0, 0.9f}, {0, 1.6f, -0.05f}, 0.05f, woodDark).around(3) +
              cone(0.16f, 0.22f, 0.28f, gunBlack, 6).at(0, 0.9f, 0);
    return trimming(hearth + log(2, 0.24f).at(0, 0.2f, 2.2f).around(3));
}

Piece signpost() {
    const Mesh arm = extrudeZ({{0, -0.12}, {0.9, -0.12}, {1.1, 0}, {0.9, 0.12}, {0, 0.12}}, 0.05f, plaster);
    return trimming(column(0.07f, 2.6f, woodDark, 5) + arm.at(0, 2.35f, 0) + arm.turned(0, 170, 0).at(0, 2.05f, 0) +
                    arm.painted(yellow).turned(0, 85, 0).at(0, 1.75f, 0));
}

Piece streetLamp() {
    Piece lamp = trimming(lathe({{0.16, 0}, {0.07, 0.8}, {0.05, 3.2}}, gunBlack, 5) +
                          cone(0.34f, 0, 0.26f, gunBlack, 4).at(0, 3.76f, 0));
    // The glass spans 3.2 to 3.64, from the top of the post to just inside the cap.
    lamp.close += cone(0.14f, 0.25f, 0.44f, lampLight, 4).at(0, 3.42f, 0).glowing();
    return lamp;
}

Piece gravestone(Random& random) {
    const Mesh marker =
        random.chance(0.4f)
            ? slab(0.18f, 1.2f, 0.16f, stoneLight) + box({0.66f, 0.18f, 0.15f}, stoneLight).at(0, 0.85f, 0)
            : extrudeZ({{-0.32, 0}, {0.32, 0}, {0.32, 0.7}, {0.16, 0.9}, {-0.16, 0.9}, {-0.32, 0.7}}, 0.16f, stone);
    // Sinking the stone 5 cm keeps its raised edge in the ground: a roll of 5 degrees lifts it by
    // about 0.03.
    return trimming(marker.turned(random.within(7), random.within(8), random.within(5)).at(0, -0.05f, 0));
}

Piece standingStone(Random& random) {
    const float height = random.between(2.4f, 3.8f);
    Piece piece;
    // The box is centred on its height, so 0.4 of it is buried: a height of 3 spans y = -0.4 to
    // 2.6.
    piece.build(
        Surface::concrete,
        graded(taperedBox({1.5f, height, 0.85f}, {0.95f, 0.55f}, stone, 0.16f).roughened(0.13f, random.below(99)), 0.8f,
               1.15f)
            .turned(random.within(6), 0, random.within(6))
            .at(0, height / 2 - 0.4f, 0));
    return piece;
}

Piece fern(Random& random) {
    const Colour colour = mix(leaf, random.chance(0.2f) ? autumn : pineLight, random.between(0.2f, 0.8f));
    // The widest part of the frond is also its highest; the tip at 0.36 hangs lower.
    const Vec3 left{-0.16f, 0.42f, 0.4f}, right{0.16f, 0.42f, 0.4f};
    const Mesh frond =
        polygon({{}, left, right}, colour.shade(0.9f)) + polygon({left, {0, 0.36f, 0.95f}, right}, colour);
    return trimming(frond.around(6).scaled(random.between(0.7f, 1.2f)));
}

Piece rowingBoat() {
    const Outline gunwale{{-0.55, -1.8}, {0.55, -1.8}, {0.72, 0}, {0.5, 1.2}, {0, 2}, {-0.5, 1.2}, {-0.72, 0}};
    const auto ring = [&](float size, float y) {
        Points points;
        // A smaller ring shrinks less in length than in width: at 0.6 it keeps 84% of the length,
        // which gives the bow and stern their rake.
        for (Vec2 p : gunwale) points.push_back({p.x * size, y, p.y * (0.6f + 0.4f * size)});
        return points;
    };
    // The top cap has to go before the hull is copied inside out below, or the copy would close
    // the boat as well.
    const Mesh planking = without(loft({ring(0.6f, 0.05f), ring(1, 0.55f)}, teal), {0, 1, 0});
    return trimming(planking + planking.insideOut().painted(woodLight) +
                    box({1.2f, 0.05f, 0.3f}, wood).at(0, 0.42f, -0.9f).repeated(2, {0, 0, 1.3f}));
}

} // namespace art
