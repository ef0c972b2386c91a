// What grows and lies about in the valley.

#include <algorithm>
#include <cmath>

#include "places/parts/farmyard.h"
#include "places/parts/nature.h"
#include "places/parts/valley_land.h"

namespace art::valley {
using namespace palette;

namespace {

// This box is exactly where intoMountains stays below 4 along each axis: 150 + 38 + 4 = 192 either
// side of x = 0, and 155 + 38 + 4 = 197 either side of z = 5. The near woods test that same 4, so
// change them together.
constexpr Vec2 floorSize{384, 394}, floorCentre{0, 5};

void plantWoods(Place& valley, Random& random) {
    const auto near = [](Vec2 p) { return intoMountains(p) < 4 && steepness(p) < 0.8f ? woodland(p) : 0; };
    // Takes over where the near pines stop, so the two kinds never share ground. Noise opens
    // clearings in it: below -0.5 nothing grows, above 0.2 the full woodland value counts.
    const auto far = [](Vec2 p) {
        return intoMountains(p) >= 4 && steepness(p) < 1
                   ? woodland(p) * smoothStep(-0.5f, 0.2f, noise(p.x / 40, p.y / 40, 30))
                   : 0;
    };
    // A yes or no instead of a weight: birches and bushes fill the belt where woodland thins out
    // and keep away from its dense heart.
    const auto edges = [](Vec2 p) { return woodland(p) > 0.05f && woodland(p) < 0.3f && steepness(p) < 0.5f; };
    valley.scatter(random, floorCentre, floorSize, 7000, 2.6f, near, [&] { return pineTree(random); });
    valley.scatter(random, {}, {2 * reach - 12, 2 * reach - 12}, 5000, 0, far, [&] { return farPine(random); });
    valley.scatter(random, floorCentre, floorSize, 900, 2.5f, edges, [&] { return birch(random); });
    valley.scatter(random, floorCentre, floorSize, 2600, 0.5f, edges,
                   [&] { return bush(random, mix(leaf, grassDark, random.between(0.2f, 1))); });
    valley.scatter(random, floorCentre, floorSize, 5000, 0.2f, near, [&] { return fern(random); });
}

void strewRocks(Place& valley, Random& random) {
    // Flat ground still gets 0.12 and steepness adds up to 1 more: a slope of 0.65 lies midway
    // between 0.4 and 0.9 and gives 0.62.
    const auto wild = [](Vec2 p) {
        return fromSites(p) > 3 && fromRoads(p) > 8 ? 0.12f + smoothStep(0.4f, 0.9f, steepness(p)) : 0;
    };
    // The gap of 7 m either side of x = 0 leaves the bridge free of boulders.
    const auto shore = [](Vec2 p) { return fromRiver(p) > 5 && fromRiver(p) < 10.5f && std::abs(p.x) > 7; };
    valley.scatter(random, floorCentre, floorSize, 1100, 1, wild,
                   [&] { return boulder(random, random.between(1.4f, 4.2f), stone, mix(stoneLight, grass, 0.5f)); });
    valley.scatter(random, {0, -52}, {400, 60}, 520, 0.5f, shore,
                   [&] { return boulder(random, random.between(0.7f, 1.7f), stone, stoneLight); });
    valley.scatter(
        random, {0, -52}, {400, 60}, 2400, 0, [](Vec2 p) { return std::abs(fromRiver(p) - 9) < 1.2f; },
        [&] { return tuft(random, palmLeaf, 1.1f); });
}

/// A drift of flowers of one kind.
Mesh blossoms(Random& random, Colour colour) {
    Mesh drift;
    for (int i = 0; i < 6; ++i) {
        const float height = random.between(0.2f, 0.45f);
        const Mesh stalk = polygon({{-0.02f, 0, 0}, {0.02f, 0, 0}, {0, height, 0}}, grassLight);
        drift += (stalk + without(cone(0.075f, 0, 0.07f, colour.shade(1.1f), 4), {0, -1, 0}).at(0, height, 0))
                     .turned(0, random.within(180), 0)
                     .at(random.within(0.7f), 0, random.within(0.7f));
    }
    return drift;
}

void sowGrass(Place& valley, Vec2 centre, Vec2 size, int tries, Random& random) {
    for (int i = 0; i < tries; ++i) {
        const Vec2 p = centre + Vec2{random.within(size.x / 2), random.within(size.y / 2)};
        // Full inside a site and gone 16 m beyond it: at 8 m, with noise 0, the chance is 0.5 *
        // 0.65, about a third.
        const float lushness =
            smoothStep(16, 0, fromSites(p)) * (0.3f + 0.7f * smoothStep(-0.3f, 0.3f, noise(p.x / 4, p.y / 4, 32)));
        // A failed test spends the try, so `tries` is a ceiling and not the number of tufts. What
        // is to stay clear of grass must stand before this runs.
        if (!random.chance(lushness) || fromRoads(p) < 3.8f || fromRiver(p) < 10 || isTrodden(p) || isPaved(p) ||
            !valley.isFree(p, 0))
            continue;
        const float kind = noise(p.x / 23, p.y / 23, 33);
        const bool flowering = noise(p.x / 8, p.y / 8, 31) > 0.3f && random.chance(0.25f);
        const Colour petals = kind > 0.2f ? heather : kind > -0.2f ? white : yellow;
        valley.overlay((flowering ? blossoms(random, petals) : sward(random, grassAt(p)).close).at(valley.onGround(p)));
    }
}

/// The forest that climbs the mountains, as single cones.
void clotheMountains(Place& valley, const Mesh& range, Random& random) {
    for (const Face& face : range.faces) {
        const Vec3 centre = face.centre();
        const float cover =
            smoothStep(95, 55, centre.y) * smoothStep(-0.5f, 0.1f, noise(centre.x / 60, centre.z / 60, 34));
        // Leaves out slopes steeper than about 52 degrees, and the inner ground where plantWoods
        // has set its own pines.
        if (face.normal().y < 0.62f || std::max(std::abs(centre.x), std::abs(centre.z)) < reach - 8) continue;
        for (int i = 0; i < 3; ++i) {
            if (!random.chance(cover)) continue;
            const float height = random.between(11, 18);
            const Mesh tree =
                without(cone(height * 0.27f, 0, height, mix(pine, pineLight, random.between(0, 0.6f)), 4), {0, -1, 0});
            // Each tree slides from the face's centre towards a different corner, so it stays on
            // the face and the three don't pile up.
            valley.add({tree.turned(0, random.within(45), 0)
                            .at(0, height * 0.4f, 0)
                            .at(mix(centre, face.corners[i].position, random.between(0.2f, 0.8f)))});
        }
    }
}

} // namespace

// One generator runs through all the steps, so an extra draw in an early one reshuffles everything
// after it.
void grow(Place& valley, const Mesh& range) {
    Random random(30);
    plantWoods(valley, random);
    strewRocks(valley, random);
    sowGrass(valley, floorCentre, floorSize, 56000, random);
    // The meadow is sown twice: 7000 tries on 7400 square metres add nearly one per square metre
    // to the 0.37 of the first pass.
    sowGrass(valley, {-20, -135}, {100, 74}, 7000, random);
    clotheMountains(valley, range, random);
}

} // namespace art::valley
