/*
 * Models a backdrop in two meshes, the land with its plants and a distant fortress, and the camp
 * in front. heightAt is the shared source of height: the ground and the plants both read it, while
 * the camp's pieces sit at y = 0 and rely on it being level near the origin. troddenAt ties the
 * colour of the earth to where grass is left out.
 */
#include <cmath>

#include "places/parts/defences.h"
#include "places/parts/nature.h"
#include "places/parts/stores.h"

// What the menus stand over: a camp on a shoulder of the hills, facing the fortress across the valley. It is built
// to be seen from just behind the origin, looking along +z.
namespace art {
namespace {

using namespace palette;

constexpr Vec2 fortressSite{46, 235};
constexpr float fortressHeight = 34;

// Within 30 of the origin the land is 0, which is what lets camp() stand its pieces at y = 0. Out
// to 110 it sinks into the valley, and from 290 to 560 the mountains rise.
float heightAt(Vec2 point) {
    const float distance = length(point);
    const float valley = smoothStep(30, 110, distance) * (-7 + 7 * noise(point.x / 60, point.y / 60, 1));
    // Subtracting the absolute value makes ridges along the lines where the noise crosses zero.
    // With both noises at 0 this is 0.55, which adds 48 + 75 * 0.55 = 89.25 at full distance.
    const float peaks =
        0.55f - std::abs(noise(point.x / 170, point.y / 170, 2)) + 0.2f * noise(point.x / 55, point.y / 55, 3);
    const float land = valley + smoothStep(290, 560, distance) * (48 + 75 * peaks);
    const float crag = smoothStep(82, 30, length(point - fortressSite) + 6 * noise(point.x / 14, point.y / 14, 4));
    return mix(land, fortressHeight, crag);
}

Vec3 onGround(Vec2 point) {
    return {point.x, heightAt(point), point.y};
}

/// 1 on the trodden earth of the camp, 0 on grass.
float troddenAt(Vec2 point) {
    // The middle of the path is at x = 1 + 0.12 * z, so 4 at z = 25; it fades out between z = 26
    // and 34.
    return smoothStep(5.5f, 2.5f, std::abs(point.x - 1 - point.y * 0.12f) + 2 * noise(point.x / 3, point.y / 3, 5)) *
           smoothStep(34, 26, point.y);
}

// Bearings run from +z towards +x about a centre at z = -6, so around(0, 6) is the origin.
Vec2 around(float degrees, float distance) {
    const float angle = degrees * 3.14159265f / 180;
    return {distance * std::sin(angle), distance * std::cos(angle) - 6};
}

/// A fan of triangles that grow with their distance, so that they all look about the same size.
Mesh ground() {
    constexpr int rings = 88, spokes = 56;
    const auto corner = [](int ring, int spoke) {
        // The jitter depends on ring and spoke alone, so neighbouring triangles get the same
        // corner and no cracks open. Distance grows 7% a ring, from 2 to about 770.
        const float distance = 2 * std::pow(1.07f, ring + 0.3f * latticeNoise(ring, spoke, 1));
        return onGround(around((spoke + 0.3f * latticeNoise(ring, spoke)) * 130 / spokes - 65, distance));
    };
    Mesh land;
    for (int ring = 0; ring < rings; ++ring)
        for (int spoke = 0; spoke < spokes; ++spoke) {
            land += polygon({corner(ring, spoke), corner(ring + 1, spoke), corner(ring + 1, spoke + 1)}, grass);
            land += polygon({corner(ring, spoke), corner(ring + 1, spoke + 1), corner(ring, spoke + 1)}, grass);
        }
    return land
        .paintedBy([](Vec3 centre, Vec3 normal, Colour) {
            if (centre.y > 78 + 10 * noise(centre.x / 40, centre.z / 40)) return snow;
            if (normal.y < 0.8f || centre.y > 52) return mix(stone, stoneDark, 0.5f);
            const Colour turf = mix(grassDark, grassLight, 0.45f + 0.4f * noise(centre.x / 9, centre.z / 9, 6));
            return mix(turf, dirt, troddenAt({centre.x, centre.z}));
        })
        .mottled(0.025f);
}

Mesh battlements(float width, float height, float depth) {
    // Width has to be at least 6, since a single merlon would make the pitch divide by zero. A
    // width of 9 gives 3 merlons, 3.7 apart.
    const int merlons = static_cast<int>(width / 3);
    const float pitch = (width - 1.6f) / (merlons - 1);
    const Mesh row = slab(1.6f, 1.6f, 1, stoneLight).at(0.8f - width / 2, height, 0).repeated(merlons, {pitch, 0, 0});
    // The walls go 10 below their foot, which covers the falling edge of the crag under the outer
    // towers.
    return taperedBox({width + 2, height + 10, depth + 2}, {width, depth}, stoneLight).at(0, height / 2 - 5, 0) +
           row.at(0, 0, depth / 2 - 0.5f) + row.at(0, 0, 0.5f - depth / 2) +
           slab(1, 2.6f, 0.6f, soot).at(0, height - 5, -depth / 2 - 0.2f);
}

Mesh fortress() {
    const Mesh tower = battlements(9, 15, 9);
    return (battlements(46, 8, 32) + (tower.at(23, 0, -16) + tower.at(23, 0, 16)).mirrored() + battlements(17, 24, 15) +
            flagpole(8).fromNearby().tinted(enemyAccent, 0.7f).scaled(1.8f).at(0, 24, 0))
        .turned(0, 28, 0)
        .at(fortressSite.x, fortressHeight, fortressSite.y);
}

Mesh camp() {
    const auto put = [](const Piece& piece, float x, float z, float yaw) {
        return piece.turned(yaw).at(x, 0, z).fromNearby();
    };
    return put(sandbagWall(), 5.6f, 3.6f, 30) + put(ammunitionStack(), -2.9f, 7.4f, 200) +
           put(drums(olive), -1.7f, 11, 30) + put(tent(), -8, 17, 140) + put(tent(), -15, 13, 120) +
           put(watchtower(), 16.5f, 27, 20) + put(flagpole(8), -3.4f, 21, 0) + put(crateStack(), -5, 10, 15) +
           put(sandbagNest(), 1.5f, 25, 0) + put(gabions(), 7, 26, 8) + put(tankTrap(), -2.5f, 27, 30);
}

Mesh growth(Random& random) {
    Mesh plants;
    const auto plant = [&](const Piece& piece, Vec2 point, float size) {
        plants += piece.fromNearby()
                      .scaled(size)
                      .turned(0, random.between(0, 360), 0)
                      .at(onGround(point) - Vec3{0, 0.03f * size * size, 0});
    };
    for (int i = 0; i < 700; ++i) {
        // Squaring the draw crowds plants towards the viewer: about half fall within 5 + 28 * 0.25
        // = 12.
        const Vec2 point = around(random.within(48), 5 + 28 * std::pow(random.between(0, 1), 2.f));
        if (troddenAt(point) < 0.4f)
            plant(i % 14 ? tuft(random, grassLight, 0.3f) : flowers(random, yellow), point, 1);
        else if (i % 6 == 0)
            plant(pebbles(random, stone), point, 0.45f);
    }
    // Seen from the centre that around() uses, the fortress bears about 11 degrees, inside the gap
    // from -9 to 27.
    for (int i = 0; i < 46; ++i) {
        // Tall trees frame the view and leave the fortress clear.
        const float bearing = i % 2 ? random.between(-52, -9) : random.between(27, 52);
        plant(pineTree(random), around(bearing, random.between(38, 64)), random.between(0.8f, 1.2f));
    }
    for (int i = 0; i < 900; ++i) {
        const Vec2 point = around(random.within(50), random.between(95, 400));
        if (length(point - fortressSite) > 66 && noise(point.x / 50, point.y / 50, 7) > -0.15f)
            plant(farPine(random), point, random.between(0.7f, 1.1f));
    }
    return plants;
}

} // namespace

void bake(Oven& oven) {
    Random random(7);
    save(oven, "places/forward_camp_land", ground() + growth(random) + fortress(), {.occlusion = 0});
    save(oven, "places/forward_camp", camp(), {.reach = 1, .onGround = true});
}

} // namespace art
