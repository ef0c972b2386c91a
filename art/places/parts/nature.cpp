/*
 * Builds plants, stones and timber as Pieces. Small helpers shape a leaf, a bough, a spire or a
 * crown around the origin, and the public functions size, colour and place them. Where a tree
 * keeps its detail in `close`, a cheaper shape in `distant` takes over, and its collider is a
 * plain trunk. Small growth goes through `trimming`, so it has neither a far view nor a collider.
 * Variety comes from draws on the caller's Random, so adding or reordering a draw changes whatever
 * that generator is used for next.
 */
#include "places/parts/nature.h"

namespace art {
using namespace palette;

namespace {

// Angle 0 points along +z and 90 along +x.
Vec3 radial(float angle, float radius, float y) {
    return {sinDegrees(angle) * radius, y, cosDegrees(angle) * radius};
}

/// An arching leaf along +z, folded along its rib, with a saw-toothed edge.
Mesh frond(float length, float lift, Colour colour) {
    // How far each tooth reaches from the rib, from stalk to tip. The number of entries also sets
    // the number of joints.
    constexpr std::array widths{0.4f, 0.58f, 0.64f, 0.58f, 0.45f, 0.26f};
    constexpr int joints = widths.size();
    // The rib peaks at t = lift / 1.24 and then falls. A lift of 1.05 ends 0.43 lengths above the
    // stalk, while 0.2 ends 0.42 lengths below it.
    const auto rib = [&](float t) { return Vec3{0, length * (lift * t - 0.62f * t * t), length * t * (1 - 0.2f * t)}; };
    Mesh half;
    for (int i = 0; i < joints; ++i) {
        const float t = static_cast<float>(i) / joints;
        // The outer corner sits at t + 0.2, a little past the joint's end at t + 0.167, so the
        // teeth sweep towards the tip.
        half +=
            polygon({rib(t), rib(t + 1.f / joints), rib(t + 0.2f) + Vec3{widths[i], -widths[i] * 0.55f, 0}}, colour);
    }
    return half.mirrored().twoSided();
}

/// One tier of a pine: a cone with a ragged hem, closed from below.
Mesh bough(Random& random, float radius, float height, Colour colour, int points) {
    Points hem;
    // Odd points are pulled in and raised, which makes the hem ragged. `points` must be even, or
    // two outer points would meet where the ring closes.
    for (int i = 0; i < points; ++i)
        hem.push_back(radial(360.f * i / points, radius * (i % 2 ? 0.74f : 1) * random.between(0.92f, 1.08f),
                             i % 2 ? height * 0.1f : 0));
    Mesh top, underside;
    for (int i = 0; i < points; ++i) top += polygon({hem[i], hem[(i + 1) % points], {0, height, 0}}, colour);
    // Joins the outer points alone, in reverse order so that the faces look down. The centre is
    // raised, which leaves the tier hollow beneath.
    for (int i = 0; i < points; i += 2)
        underside += polygon({hem[(i + 2) % points], hem[i], {0, height * 0.25f, 0}}, colour.shade(0.7f));
    return graded(top, 1.12f, 0.9f) + underside;
}

// The cone is made around its own middle and then moved up to span `from` to `to`. Its base is
// dropped.
Mesh spire(float radius, float from, float to, Colour colour) {
    return graded(without(cone(radius, 0, to - from, colour, 5), {0, -1, 0}), 0.85f, 1).at(0, (from + to) / 2, 0);
}

// The foot goes half a metre below ground, so that it shows no gap on a slope. The top is left
// open.
Mesh trunk(float radius, float height, Colour colour, int sides) {
    return without(lathe({{radius * 1.3f, -0.5f}, {radius * 0.7f, height}}, colour, sides), {0, 1, 0});
}

Mesh foliage(Random& random, Vec3 size, Colour colour, int points) {
    return graded(rock(size, colour, random.below(1000), points), 0.8f, 1.12f);
}

} // namespace

Piece palm(Random& random) {
    const float height = random.between(5.5f, 8.5f), lean = random.between(0.4f, 1.6f);
    constexpr int rings = 7;
    // The lean grows with the square of t, so the stem leaves the ground upright and bends more
    // towards the crown.
    const auto stem = [&](float t) { return Vec3{lean * t * t, height * t - 0.2f, 0}; };
    Piece tree;
    // Each ring widens upwards and overlaps the next by a twentieth of its length. Its lower end
    // is narrower than the ring below and hides inside it, so that cap is dropped; the upper rim
    // stays as a ledge.
    for (float i = 0; i < rings; ++i) {
        const float radius = mix(0.25f, 0.16f, i / rings);
        const Vec3 from = stem(i / rings), to = stem((i + 1.05f) / rings);
        tree.close += without(
            taperedTube(from, to, radius * 0.85f, radius * 1.15f, mix(bark, driftwood, random.between(0.3f, 0.9f)), 6),
            normalised(from - to));
    }
    tree.distant += sweep({stem(0), stem(0.55f), stem(1)}, {0.26f, 0.2f}, mix(bark, driftwood, 0.5f), 3);
    // Three layers of leaves: raised, level and drooping. The dry drooping ones, 5 of the 17, are
    // left out from afar. Steps of 137.5 degrees keep leaves from lining up above one another.
    for (int i = 0; i < 17; ++i) {
        const float lift = i % 3 == 0 ? 1.05f : i % 3 == 1 ? 0.62f : 0.2f;
        const Colour colour = mix(palmLeaf, i % 3 == 2 ? dryGrass : leaf, random.between(0, 0.45f));
        (i % 3 == 2 ? tree.close : tree.always) +=
            frond(random.between(3, 3.8f), lift, colour).turned(0, i * 137.5f, 0).at(stem(1));
    }
    tree.close += rock({0.7f, 0.7f, 0.7f}, copper, 1, 8).at(stem(0.97f));
    // Stops things at the lower 60% of the stem, as a straight tube; the leaves can be passed
    // through.
    tree.block(Surface::wood, tube(stem(0), stem(0.6f), 0.26f, bark, 5));
    return tree;
}

Piece pineTree(Random& random) {
    const float height = random.between(8, 14), radius = height * random.between(0.21f, 0.26f);
    const Colour colour = mix(pine, pineLight, random.between(0, 1));
    constexpr int tiers = 4;
    Piece tree;
    tree.close += trunk(0.28f, height * 0.4f, bark, 5);
    // Tiers start at 0.22, 0.385, 0.55 and 0.715 of the height. Each reaches above the foot of the
    // next, so no trunk shows between them, and the last ends at 0.995.
    for (float tier = 0; tier < tiers; ++tier) {
        const float yaw = random.within(180);
        tree.close += bough(random, radius * (1 - 0.2f * tier), height * (0.34f - 0.02f * tier), colour, 10)
                          .turned(0, yaw, 0)
                          .at(0, height * (0.22f + 0.165f * tier), 0);
    }
    tree.distant +=
        spire(radius, height * 0.22f, height * 0.72f, colour) + spire(radius * 0.68f, height * 0.52f, height, colour);
    tree.distant += cone(0.4f, 0, height * 0.7f, bark, 3).at(0, height * 0.3f, 0);
    tree.block(Surface::wood, trunk(0.28f, height * 0.6f, bark, 4));
    return tree;
}

// Fills `always` alone, so it looks the same at any distance and has no collider. The lower spire
// starts a metre below ground to suit steep slopes.
Piece farPine(Random& random) {
    const float height = random.between(10, 17);
    const Colour colour = mix(pine, pineLight, random.between(0, 0.8f));
    return {spire(height * 0.27f, -1, height * 0.68f, colour) + spire(height * 0.18f, height * 0.4f, height, colour)};
}

Piece birch(Random& random) {
    const float height = random.between(6, 8.5f);
    // Picks from four fixed blends, so a tree is either mostly green or nearly all autumn, with
    // nothing in between.
    const Colour colour = mix(leaf, autumn, random.pick({0.f, 0.3f, 0.9f, 1.f}));
    Piece tree;
    tree.build(Surface::wood, trunk(0.16f, height * 0.7f, plaster, 4));
    tree.close += tube({0, height * 0.3f, 0}, {1, height * 0.55f, 0.2f}, 0.06f, plaster, 3);
    tree.close += foliage(random, {3, height * 0.55f, 3}, colour, 16).at(0, height * 0.74f, 0);
    tree.close += foliage(random, {2.1f, 2.2f, 2.1f}, colour.shade(0.93f), 11).at(1.2f, height * 0.58f, 0.2f);
    tree.close += foliage(random, {1.8f, 1.9f, 1.8f}, colour.shade(1.05f), 10).at(-1, height * 0.55f, -0.4f);
    tree.distant += foliage(random, {4.2f, height * 0.66f, 3.6f}, colour.shade(0.92f), 9).at(0, height * 0.68f, 0);
    return tree;
}

Piece oak(Random& random) {
    const Colour colour = mix(leaf, grassDark, random.between(0.1f, 0.8f));
    Piece tree;
    tree.build(Surface::wood, trunk(0.45f, 4.5f, bark, 5));
    tree.close += foliage(random, {5.5f, 4.2f, 5.5f}, colour.shade(1.06f), 18).at(0, 6.8f, 0);
    // Limbs stand 90 degrees apart, give or take 25, so neighbours keep at least 40 degrees
    // between them.
    for (int limb = 0; limb < 4; ++limb) {
        const Vec3 end = radial(limb * 90 + random.within(25), 2.5f, random.between(4.4f, 5.6f));
        tree.close +=
            taperedTube({0, 2.4f, 0}, end, 0.24f, 0.1f, bark, 4) + foliage(random, {4, 3, 4}, colour, 13).at(end);
    }
    tree.distant += foliage(random, {9, 6, 9}, colour.shade(0.92f), 12).at(0, 5.8f, 0);
    // Scaling the finished piece keeps the near view, the far view and the collider in step.
    return tree.scaled(random.between(0.85f, 1.2f));
}

Piece bush(Random& random, Colour colour) {
    const float size = random.between(0.9f, 1.6f);
    Mesh leaves = foliage(random, {1.2f, 0.9f, 1.1f}, colour, 11).at(0, 0.28f, 0);
    leaves += foliage(random, {0.8f, 0.6f, 0.8f}, colour.shade(1.1f), 8).at(0.6f, 0.16f, 0.2f);
    return trimming(leaves.scaled(size));
}

Piece tuft(Random& random, Colour colour, float height) {
    Mesh blades;
    for (int i = 0; i < 5; ++i) {
        const Vec3 tip{random.within(0.08f), height * random.between(0.6f, 1.2f), -height * random.between(0.3f, 0.7f)};
        blades += polygon({{-0.05f, -0.03f, -0.04f}, {0.05f, -0.03f, -0.04f}, tip}, colour).turned(0, i * 72, 0);
    }
    return trimming(graded(blades, 1, 1.3f).twoSided());
}

Piece sward(Random& random, Colour colour) {
    constexpr int count = 7;
    const float size = random.between(0.7f, 1.35f);
    Mesh blades;
    for (int i = 0; i < count; ++i) {
        const Vec3 tip{random.within(0.1f), random.between(0.22f, 0.42f), -random.between(0.16f, 0.32f)};
        // Shifted off the axis before it is turned, so the blades start from a small ring and lean
        // outwards. The corner order makes the upper side the visible one.
        const Mesh blade = polygon({{-0.055f, -0.02f, 0}, {0.055f, -0.02f, 0}, tip}, colour).at(0, 0, -0.03f);
        blades +=
            blade.turned(0, i * 360.f / count + random.within(20), 0).at(random.within(0.16f), 0, random.within(0.16f));
    }
    return trimming(graded(blades, 1.05f, 1.32f).scaled(size));
}

Piece flowers(Random& random, Colour colour) {
    Piece clump = tuft(random, grass, 0.4f);
    for (int i = 0; i < 4; ++i) {
        const Vec3 head = radial(i * 90 + random.within(30), random.between(0.1f, 0.25f), random.between(0.25f, 0.42f));
        clump.close += without(cone(0.07f, 0, 0.09f, colour, 3), {0, -1, 0}).at(head);
    }
    return clump;
}

Piece pebbles(Random& random, Colour colour) {
    Mesh stones;
    for (float size : {random.between(0.25f, 0.55f), 0.2f}) {
        const Vec3 spot{random.within(0.5f), size * 0.1f, random.within(0.5f)};
        stones += rock({size * 1.3f, size * 0.75f, size}, colour, random.below(1000), 7).at(spot);
    }
    return trimming(stones);
}

Piece boulder(Random& random, float size, Colour colour, Colour cap) {
    // Blends by how far a surface looks up: none of `cap` below a normal.y of 0.55, and 80% of it
    // from 0.95.
    const auto capped = [&](Vec3, Vec3 normal, Colour own) {
        return mix(own, cap, smoothStep(0.55f, 0.95f, normal.y) * 0.8f);
    };
    Piece piece;
    piece.build(Surface::concrete,
                rock(Vec3{1.3f, 1, 1} * size, colour, random.below(1000), 15).paintedBy(capped).at(0, size * 0.2f, 0));
    // For a size of 2, the smaller stones measure about 0.8 and 0.48 and lie 1.24 from the middle.
    // They do not collide.
    for (float share : {0.4f, 0.24f}) {
        const Vec3 spot = radial(random.within(180), size * 0.62f, 0.03f * size);
        piece.close +=
            rock(Vec3{1.2f, 0.9f, 1} * (size * share), colour, random.below(1000), 9).paintedBy(capped).at(spot);
    }
    return piece;
}

Piece stump(Random& random) {
    const float height = random.between(0.35f, 0.6f);
    // The flared foot has a normal.y of about 0.56, well under 0.9, so the cut top alone gets the
    // pale wood.
    return trimming(
        lathe({{0.55f, -0.1f}, {0.36f, 0.18f}, {0.33f, height}}, bark, 6).paintedBy([](Vec3, Vec3 normal, Colour own) {
            return normal.y > 0.9f ? woodLight : own;
        }));
}

Mesh log(float length, float radius) {
    // The ends are found by their vertical normals, so painting has to come before `alongX` lays
    // the log down. Squaring catches both ends.
    return cylinder(radius, length, bark, 7)
        .paintedBy([](Vec3, Vec3 normal, Colour own) { return normal.y * normal.y > 0.9f ? woodLight : own; })
        .mottled(0.08f)
        .alongX();
}

Piece logPile() {
    // A fixed seed makes every call return the same pile.
    Random random(4);
    Piece pile;
    // Rows hold 4, 3 and 2 logs, each row shifted by half a log to lie in the gaps below. Rows
    // rise by 0.43, less than a log's 0.54 thickness, so they nest.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4 - row; ++i)
            pile.close += log(4.6f, 0.27f).at(random.within(0.25f), 0.24f + row * 0.43f, (i - (3 - row) / 2.f) * 0.52f);
    pile.close += slab(0.1f, 1.1f, 0.1f, wood).at(1.6f, 0, 1.08f).mirrored().repeated(2, {0, 0, -2.16f});
    const Mesh outline = taperedBox({4.6f, 1.35f, 2.1f}, {4.6f, 0.9f}, bark).grounded();
    pile.distant += outline;
    pile.block(Surface::wood, outline);
    return pile;
}

} // namespace art
