// What grows and lies about in the valley.

#include <algorithm>
#include <cmath>

#include "places/parts/farmyard.h"
#include "places/parts/nature.h"
#include "places/parts/valley_land.h"

namespace art::valley {
using namespace palette;

namespace {

constexpr Vec2 floorSize{384, 394}, floorCentre{0, 5};

void plantWoods(Place& valley, Random& random) {
    const auto near = [](Vec2 p) { return intoMountains(p) < 4 && steepness(p) < 0.8f ? woodland(p) : 0; };
    const auto far = [](Vec2 p) { return intoMountains(p) >= 4 && steepness(p) < 1 ? woodland(p) * smoothStep(-0.5f, 0.2f, noise(p.x / 40, p.y / 40, 30)) : 0; };
    const auto edges = [](Vec2 p) { return woodland(p) > 0.05f && woodland(p) < 0.3f && steepness(p) < 0.5f; };
    valley.scatter(random, floorCentre, floorSize, 7000, 2.6f, near, [&] { return pineTree(random); });
    valley.scatter(random, {}, {2 * reach - 12, 2 * reach - 12}, 5000, 0, far, [&] { return farPine(random); });
    valley.scatter(random, floorCentre, floorSize, 900, 2.5f, edges, [&] { return birch(random); });
    valley.scatter(random, floorCentre, floorSize, 2600, 0.5f, edges, [&] { return bush(random, mix(leaf, grassDark, random.between(0.2f, 1))); });
    valley.scatter(random, floorCentre, floorSize, 5000, 0.2f, near, [&] { return fern(random); });
}

void strewRocks(Place& valley, Random& random) {
    const auto wild = [](Vec2 p) { return fromSites(p) > 3 && fromRoads(p) > 8 ? 0.12f + smoothStep(0.4f, 0.9f, steepness(p)) : 0; };
    const auto shore = [](Vec2 p) { return fromRiver(p) > 5 && fromRiver(p) < 10.5f && std::abs(p.x) > 7; };
    valley.scatter(random, floorCentre, floorSize, 1100, 1, wild, [&] { return boulder(random, random.between(1.4f, 4.2f), stone, mix(stoneLight, grass, 0.5f)); });
    valley.scatter(random, {0, -52}, {400, 60}, 520, 0.5f, shore, [&] { return boulder(random, random.between(0.7f, 1.7f), stone, stoneLight); });
    valley.scatter(random, {0, -52}, {400, 60}, 2400, 0, [](Vec2 p) { return std::abs(fromRiver(p) - 9) < 1.2f; }, [&] { return tuft(random, palmLeaf, 1.1f); });
}

void sowGrass(Place& valley, Random& random) {
    const auto turf = [](Vec2 p) { return fromSites(p) < 14 && fromRoads(p) > 3.8f && fromRiver(p) > 10 && !isTrodden(p) && !isPaved(p) ? 1.f : 0.f; };
    const auto drifts = [&](Vec2 p) { return turf(p) * smoothStep(0.15f, 0.5f, noise(p.x / 9, p.y / 9, 31)); };
    valley.scatter(random, floorCentre, floorSize, 16000, 0, turf, [&] { return tuft(random, mix(grass, grassLight, random.between(0, 1))); });
    valley.scatter(random, floorCentre, floorSize, 9000, 0, drifts, [&] { return flowers(random, random.pick({white, yellow, heather})); });
}

} // namespace

void grow(Place& valley) {
    Random random(30);
    plantWoods(valley, random);
    strewRocks(valley, random);
    sowGrass(valley, random);
}

} // namespace art::valley
