// The desert town in its canyon. docs/places.md has the map; north is +z.

#include <algorithm>
#include <cmath>

#include "places/parts/adobe.h"
#include "places/parts/bazaar.h"
#include "places/parts/defences.h"
#include "places/parts/farmyard.h"
#include "places/parts/nature.h"
#include "places/parts/place.h"
#include "places/parts/stores.h"
#include "places/parts/vehicles.h"

namespace art {
using namespace palette;

namespace {

// Facings in degrees, turning from +z towards +x.
constexpr float north = 0, east = 90, south = 180, west = 270;

/// The foot of the canyon's wall. Its two gorges bend out of sight.
const Outline canyonFoot{{-52, -84}, {-50, -108}, {-72, -128}, {-56, -142}, {-28, -116}, {-28, -86}, {-4, -78},
                         {30, -84},  {62, -78},   {84, -60},   {112, -58},  {134, -84},  {150, -68}, {122, -32},
                         {86, -30},  {78, -4},    {80, 36},    {72, 76},    {40, 88},    {4, 80},    {-34, 88},
                         {-66, 78},  {-78, 44},   {-74, 4},    {-78, -40},  {-70, -72}};

// The roads shape the ground, its paint, the wheel ruts and the scatter, all through these
// courses. Houses, gates and walls are placed by their own numbers, so they have to be moved by
// hand if a road is.
const Course mainStreet({{-62, -134}, {-40, -112}, {-40, -90}, {-40, -40}, {-40, 0}});
const Course crossStreet({{-70, -5}, {-30, -5}, {20, -5}, {70, -5}});
const Course gorgeRoad({{142, -76}, {118, -45}, {80, -45}, {50, -48}, {35, -36}, {35, -15}, {35, 12}});
const Course northLane({{-40, 26}, {-40, 40}, {-40, 52}, {-34, 58}, {-16, 59}, {-12, 59}});
constexpr Vec2 pond{8, -56};
// Shared by pave() and isPaved(), so that ripples and cobbles keep off the same ground that gets
// the flagstones. The market covers x -57 to -23 and z 4 to 32.
constexpr Vec2 marketCentre{-40, 18}, marketSize{34, 28}, squareCentre{35, 34}, squareSize{46, 44};

// Not a plain distance: x is squeezed, so the pond is wider from east to west, and noise makes its
// shore wander. A point 12 to the east counts as 9 before the noise. The limits on this value
// elsewhere are in the same measure.
float fromPond(Vec2 p) {
    return length(Vec2{(p.x - pond.x) * 0.75f, p.y - pond.y}) + 1.5f * noise(p.x / 6, p.y / 6, 4);
}

float fromRoads(Vec2 p) {
    return std::min(
        {mainStreet.distanceTo(p), crossStreet.distanceTo(p), gorgeRoad.distanceTo(p), northLane.distanceTo(p)});
}

/// Level wherever there is fighting; sand drifts up only against the canyon's wall.
float groundLevel(Vec2 p) {
    // The two factors are multiplied, so either one at zero keeps the ground level: inside x -68
    // to 68 and z -72 to 72, or within 5 of a road. Drifts reach their full height 12 beyond both
    // limits.
    const float drift = smoothStep(0, 12, outsideRectangle(p, {0, 0}, {136, 144})) * smoothStep(5, 12, fromRoads(p));
    // The edges are given in reverse, so the step is 1 within 5 of the pond's centre and 0 from 9
    // outwards. That sinks the bed by 0.7, below the water that buildCheckpoint() lays at -0.3.
    return drift * (1.3f + 1.1f * noise(p.x / 9, p.y / 9)) - 0.7f * smoothStep(9, 5, fromPond(p));
}

// Also called for the ripples, so that they take the colour of the sand they lie on.
Colour sandAt(Vec2 p) {
    return mix(mix(sand, sandDark, 0.5f), sand, smoothStep(-0.6f, 0.8f, noise(p.x / 11, p.y / 11, 2)));
}

// Takes the mesh by value, so the terrain that bake() gives to the Place keeps the faces dropped
// here.
Mesh paintedGround(Mesh ground) {
    std::erase_if(ground.faces, [](const Face& face) {
        const Vec2 p{face.centre().x, face.centre().z};
        // Both tests must hold before a face goes, so the ground far out survives within 28 of a
        // road and the gorges keep their floor.
        return outsideRectangle(p, {0, 0}, {176, 186}) > 0 && fromRoads(p) > 28;
    });
    // Sets the colour outright, so it has to come before the inlays, which tint what they find.
    ground = ground.withCorners([](Corner& corner) {
                       corner.colour = sandAt({corner.position.x, corner.position.z});
                   })
                 .mottled(0.02f);
    inlay(
        ground, [](Vec2 p) { return 0.42f - noise(p.x / 7, p.y / 7, 8); },
        [](Vec2, Colour own) { return mix(own, canyon, 0.16f); });
    // An inlay paints where its first function is below zero, here up to about 3.6 from the middle
    // of a road, with noise to fray the edge.
    inlay(
        ground, [](Vec2 p) { return fromRoads(p) - 3.6f + 0.6f * noise(p.x / 3, p.y / 3); },
        [](Vec2, Colour own) { return mix(own, dirt, 0.62f); });
    // The inner band is tinted twice, so the green deepens towards the water: 0.32 in the outer
    // ring, and 1 - 0.68 * 0.68 = 0.54 where both apply.
    for (float reach : {14.f, 11.5f})
        inlay(
            ground, [=](Vec2 p) { return fromPond(p) - reach + 1.5f * noise(p.x / 3, p.y / 3, 9); },
            [](Vec2, Colour own) { return mix(own, palmLeaf, 0.32f); });
    // Comes last because it replaces the colour instead of mixing it, and so covers the green on
    // the bed of the pond.
    inlay(
        ground, [](Vec2 p) { return fromPond(p) - 8.4f; }, [](Vec2, Colour) { return dirt; });
    return ground;
}

// The 1 is a margin around the flagstones, so things that avoid paving also stay clear of its
// edge.
bool isPaved(Vec2 p) {
    return outsideRectangle(p, marketCentre, marketSize) < 1 || outsideRectangle(p, squareCentre, squareSize) < 1;
}

/// Flagstones over a rectangle, thinning out where sand has blown across them.
void pave(Place& town, Vec2 centre, Vec2 size, float stone, Colour colour, Random& random) {
    constexpr float joint = 0.06f;
    // Stones are half as long again as they are deep, and odd rows shift by 0.75 of the depth,
    // which is half a length. The limits stop a stone from running past the far edges.
    for (float z = -size.y / 2, row = 0; z < size.y / 2 - stone; z += stone, ++row)
        for (float x = -size.x / 2 + std::fmod(row, 2.f) * stone * 0.75f; x < size.x / 2 - stone * 1.5f;
             x += stone * 1.5f) {
            const Vec2 p = centre + Vec2{x, z};
            // The noise chooses broad patches to leave bare, and the random part frays their
            // edges. Where the noise is -0.1, a stone is dropped only if the draw falls below
            // -0.32.
            if (noise(p.x / 5, p.y / 5, 6) + random.within(0.35f) < -0.42f) continue;
            town.add({lying(p, p + Vec2{stone * 1.5f - joint, stone - joint}, 0.025f,
                            colour.shade(random.between(0.92f, 1.06f)))
                          .roughened(0.012f)});
        }
}

struct Lot {
    // In the town's own coordinates, x and then z, like the other points on the map.
    Vec2 centre;
    /// Along the front, and from front to back.
    Vec2 size;
    int storeys;
    float facing;
};

// The houses draw on one generator in turn, so a lot added or moved within a list changes the look
// of those after it.
void build(Place& town, std::initializer_list<Lot> lots, Random& random) {
    for (const Lot& lot : lots) town.put(adobeHouse(lot.size, lot.storeys, random), lot.centre, lot.facing);
}

void plantPalms(Place& town, const Outline& spots, Random& random) {
    for (Vec2 spot : spots) {
        // Drawn in a statement of its own, because C++ does not fix the order in which the
        // arguments of a call are evaluated, and the palm draws from the same generator.
        const float yaw = random.within(180);
        town.put(palm(random), spot, yaw);
        town.put(tuft(random, scrub, 0.7f), spot + Vec2{0.4f, 0.2f});
    }
}

// The yaw must follow the line of the poles, since the arm that carries the wires is turned to lie
// across it. With 0 the arm lies along x, which suits a line running north.
void stringWires(Place& town, const Outline& poles, float yaw) {
    const Vec3 arm = Rotation::fromAngles({0, yaw, 0}) * Vec3{0.75f, 0, 0};
    for (std::size_t i = 0; i < poles.size(); ++i) {
        town.put(telegraphPole(), poles[i], yaw);
        // The first pole has nothing behind it to be wired to. From the second on, two wires run
        // back to the pole before, with different sags so that they do not hang as exact copies.
        if (i == 0) continue;
        const Vec3 from = town.onGround(poles[i - 1], 7.25f), to = town.onGround(poles[i], 7.25f);
        town.add(trimming(cable(from + arm, to + arm, 0.8f) + cable(from - arm, to - arm, 1)));
    }
}

void buildMainStreet(Place& town) {
    // Each builder has a seed of its own, so more or fewer draws in one quarter do not reshuffle
    // the houses and goods of the others.
    Random random(11);
    // The walls below start 7 / 2 + 4 = 7.5 from the middle of the gate, at x -47.5 and -32.5.
    // Gate and wall ends have to move together.
    town.put(townGate(7), {-40, -72});
    town.line(adobeWall(3.4f), 4, {{-47.5f, -72}, {-74, -72}});
    town.line(adobeWall(3.4f), 4, {{-32.5f, -72}, {-14, -72}, {-14, -62}});
    // For a lot that faces east or west the first size runs along z. The first one is 9 long and 8
    // deep at x -52, so its front stands at -52 + 4 = -48, looking onto the street at -40.
    build(town,
          {{{-52, -64}, {9, 8}, 1, east},
           {{-51.5, -54}, {9, 9}, 2, east},
           {{-52.5, -39}, {11, 9}, 1, east},
           {{-51.5, -28.5}, {8, 9}, 2, east},
           {{-52, -16}, {9, 9}, 2, east},
           {{-28, -63}, {10, 8}, 2, west},
           {{-27.5, -37}, {9, 9}, 2, west},
           {{-28, -16}, {9, 9}, 1, west},
           {{-66, -48}, {10, 8}, 2, east},
           {{-66, -24}, {9, 8}, 1, east},
           {{-15, -30}, {9, 8}, 2, east},
           {{-15, -16}, {9, 9}, 2, north}},
          random);
    town.put(bareAdobeHouse({7, 8}, 1, random), {-29, -28.5f}, west);
    town.put(ruinedHouse({9, 7}, random), {-28, -50}, west);
    town.put(waterTower(), {-17, -46});
    stringWires(town, {{-45.8f, -68}, {-45.8f, -48}, {-45.8f, -23}, {-46.5f, -9.5f}}, 0);
    town.add(trimming(bunting({-47, 6, -54}, {-32, 6.2f, -60}) + bunting({-47, 6, -30}, {-32, 6, -36})));
    town.add(trimming(laundry({-50, 3.1f, -49.5f}, {-50, 3.1f, -44.5f}, random) +
                      laundry({-53, 5, -24.5f}, {-53, 5, -20.5f}, random)));
    plantPalms(town,
               {{-33.3, -43.5},
                {-48.5, -46.5},
                {-33, -68.5},
                {-59, -34},
                {-21, -56},
                {-32.5, -22.5},
                {-60, -66},
                {-47, -78},
                {-32, -79}},
               random);
    town.put(wreckedCar(teal), {-35, -54}, 14);
    town.put(handCart(), {-45.5f, -36}, 165);
    town.put(drums(blue), {-46.4f, -59.5f}, 80);
    town.put(tyres(), {-33.2f, -57.3f});
    town.put(crateStack(), {-33.2f, -13}, west);
    town.put(marketStall(random), {-45.6f, -42}, east);
    town.put(teaTable(random), {-46, -64.5f});
    town.put(teaTable(random), {-46, -17}, 40);
    town.put(rugRack(random), {-33, -47.5f}, 80);
    town.put(tradeGoods(random), {-32.4f, -35.5f}, 85);
    // A strip of paving on each side of the street, 4 wide and running from z -70 to -10.
    for (float x : {-45.7f, -33.9f}) pave(town, {x, -40}, {4, 60}, 0.6f, mix(sand, stoneLight, 0.5f), random);
}

void buildMarket(Place& town) {
    Random random(12);
    // Stands just past the end of the main street, at z 0, and is the way from it into the market.
    town.put(townGate(7), {-40, 2});
    pave(town, marketCentre, marketSize, 0.75f, mix(sand, stoneLight, 0.55f), random);
    build(town,
          {{{-52.5, 2.5}, {9, 7}, 1, south},
           {{-27.5, 2.5}, {9, 7}, 2, south},
           {{-63, 3}, {10, 8}, 2, south},
           {{-17.5, 3}, {9, 8}, 1, south},
           {{-17, 13}, {9, 9}, 2, west},
           {{-17.5, 28}, {10, 8}, 1, west},
           {{-62, 30}, {9, 9}, 2, east},
           {{-66.5, 16}, {14, 8}, 2, east},
           {{-49, 37}, {10, 8}, 2, south},
           {{-20.5, 38}, {9, 8}, 2, south}},
          random);
    town.put(bareAdobeHouse({10, 8}, 1, random), {-31, 37}, south);
    town.put(arcade(adobePale), {-60, 16}, east);
    // Three pairs of stalls face each other across the well's open middle. The small random shifts
    // and turns keep the rows from looking ruled.
    for (float z : {11.f, 18.f, 25.f}) {
        town.put(marketStall(random), {-50 + random.within(0.8f), z}, east + random.within(10));
        town.put(marketStall(random), {-29 + random.within(0.8f), z + 1}, west + random.within(10));
    }
    town.put(well(), {-40, 19});
    town.put(teaTable(random), {-54, 11.5f});
    town.put(teaTable(random), {-49.5f, 30}, 50);
    town.put(rugRack(random), {-28.5f, 31}, 10);
    town.put(rugRack(random), {-48.5f, 7.2f});
    town.put(tradeGoods(random), {-32, 8}, 20);
    town.put(handCart(), {-34, 29}, 70);
    town.put(crateStack(), {-54, 30.5f}, 30);
    town.put(pickup(white), {-24.5f, 9.5f}, 15);
    town.add(trimming(bunting({-58, 4.3f, 10}, {-21.5f, 6, 15}) + bunting({-57.5f, 6.2f, 28}, {-21.5f, 6.3f, 16}) +
                      bunting({-44, 6.2f, 33}, {-34.3f, 8, 3.5f})));
    plantPalms(town, {{-55, 8}, {-23.5, 31}, {-24, 20}, {-45.5, 31}}, random);
}

void buildCaravanYard(Place& town) {
    Random random(13);
    // The northern lane passes through here at x -40. The walls start 6 / 2 + 4 = 7 to either
    // side, at -47 and -33.
    town.put(townGate(6), {-40, 44.5f});
    town.line(adobeWall(3), 4, {{-47, 44.5f}, {-62, 44.5f}, {-62, 76}});
    town.line(adobeWall(3), 4, {{-33, 44.5f}, {-16, 44.5f}, {-16, 56}});
    // Starts 6 beyond the end of the wall before it, leaving a gap from z 56 to 62 through which
    // the lane leaves the yard at z 59.
    town.line(adobeWall(3), 4, {{-16, 62}, {-16, 76}});
    town.put(arcade(adobeRose), {-59.3f, 58}, east);
    town.put(bareAdobeHouse({12, 8}, 1, random), {-40, 76}, south);
    build(town,
          {{{-55.5, 76}, {11, 8}, 2, south},
           {{-23, 76}, {13, 8}, 2, south},
           {{-7, 50}, {9, 8}, 1, west},
           {{-6, 68}, {9, 8}, 2, west}},
          random);
    town.put(lorry(tan), {-20, 66}, 190);
    town.put(container(blue), {-22, 49}, 8);
    town.put(camouflageNet(), {-52, 66.5f});
    town.put(ammunitionStack(), {-53.5f, 68}, 15);
    town.put(drums(olive), {-50, 69});
    town.put(caravanTent(random), {-27.5f, 67.8f}, south);
    town.put(caravanTent(random), {-50.5f, 47.8f}, north);
    town.put(campfire(), {-29.5f, 63.6f});
    town.put(acacia(random), {-52.5f, 56.5f});
    town.put(trough(), {-50.5f, 54}, 30);
    town.put(rugRack(random), {-55, 61.5f}, 120);
    town.put(handCart(), {-36.5f, 70}, 250);
    for (Vec2 spot : {Vec2{-44.5f, 55}, {-27.5f, 52}, {-43.5f, 70.6f}, {-24, 62.5f}})
        town.put(tradeGoods(random), spot, random.within(25));
    town.add(trimming(bunting({-45.3f, 7.5f, 46}, {-52, 6.4f, 72}) + bunting({-34.7f, 7.5f, 46}, {-27, 6.4f, 72})));
    plantPalms(town, {{-56, 48}, {-31.5, 70}, {-19, 54}, {-66, 52}}, random);
}

void buildWalledSquare(Place& town) {
    Random random(14);
    // The gorge road comes in through this gate and ends at (35, 12), just inside the square.
    town.put(townGate(7), {35, 10});
    town.line(adobeWall(3.2f), 4, {{27.5f, 10}, {10, 10}, {10, 31}});
    town.line(adobeWall(3.2f), 4, {{42.5f, 10}, {60, 10}, {60, 31}});
    // This wall and the next stop at x 23 and 47, and the domed hall stands behind the opening
    // between them. The side walls leave z 31 to 45 free for the gates at z 38.
    town.line(adobeWall(3.2f), 4, {{23, 62}, {10, 62}, {10, 45}});
    town.line(adobeWall(3.2f), 4, {{47, 62}, {60, 62}, {60, 45}});
    town.put(townGate(5), {10, 38}, east);
    town.put(townGate(5), {60, 38}, east);
    pave(town, squareCentre, squareSize, 1, mix(sand, stoneLight, 0.65f), random);
    town.put(domedHall(random), {35, 64}, south);
    town.put(clockTower(), {54, 56});
    town.put(arcade(plaster), {12.7f, 53}, east);
    town.put(arcade(plaster), {57.3f, 20}, west);
    town.put(fountain(), {35, 37});
    town.put(marketStall(random), {13.5f, 25}, east);
    town.put(marketStall(random), {19, 13}, north);
    // The yaw comes from the position, which varies it without a draw: 50 * 9 = 450, a full turn
    // and 90 degrees.
    for (Vec2 spot : {Vec2{17.5f, 50}, {18, 55}, {52.5f, 17}, {52.5f, 49.5f}})
        town.put(teaTable(random), spot, spot.y * 9);
    town.put(rugRack(random), {56.5f, 29}, west);
    for (Vec2 spot : {Vec2{22, 24}, {48, 26}, {22, 47}, {47, 47}}) {
        Piece planter;
        planter.build(Surface::concrete, slab(3, 0.8f, 3, adobePale, 0.08f));
        // The soil stands 0.03 above the rim and the band 0.02 outside each face. Made flush,
        // their surfaces would coincide with the slab's and flicker.
        planter.always += slab(2.5f, 0.83f, 2.5f, mud) + slab(3.04f, 0.16f, 3.04f, teal).at(0, 0.45f, 0);
        town.put(planter + bush(random, palmLeaf).scaled(0.7f).at(0.5f, 0.8f, 0.5f) + palm(random).turned(spot.x * 40),
                 spot);
    }
    build(town,
          {{{1, 24}, {10, 8}, 2, west},
           {{1, 6}, {9, 9}, 1, south},
           {{17, 3.5}, {10, 7}, 1, south},
           {{52, 3.5}, {11, 7}, 2, south},
           {{68, 24}, {10, 8}, 2, west},
           {{68, 52}, {9, 8}, 1, west},
           {{14, 70}, {10, 8}, 2, south},
           {{57, 70}, {10, 8}, 2, south}},
          random);
    plantPalms(town, {{4, 46}, {66, 32}, {26, 4}, {43, 3}, {-6, 34}}, random);
}

void buildCheckpoint(Place& town) {
    Random random(15);
    build(town, {{{-2, -16}, {10, 8}, 1, north}, {{10, -16}, {9, 8}, 2, north}, {{62, -15}, {10, 8}, 1, north}},
          random);
    town.put(adobeHouse({9, 8}, 2, random), {23, -17}, east);
    town.put(bareAdobeHouse({9, 8}, 1, random), {25.5f, -31}, east);
    town.put(billboard(), {76, -55}, 300);
    town.put(ruinedHouse({8, 7}, random), {62, -64}, 340);
    town.put(guardPost(), {29.8f, -23.5f});
    town.put(watchtower(), {45, -18}, 140);
    town.put(burntLorry(), {75, -31.5f}, 35);
    town.put(wreckedCar(ochre), {44, -56}, 120);
    town.put(container(terracotta), {54, -25}, 20);
    town.line(adobeWall(1), 4, {{30, -66}, {42, -68}, {50, -64}});
    town.line(adobeWall(1), 4, {{-6, -36}, {10, -36}, {18, -40}});
    for (Vec2 spot : {Vec2{56, -39}, {59, -54}, {73, -53}, {41, -33}}) town.put(tankTrap(), spot, spot.x * 20);
    for (Vec2 spot : {Vec2{77, -26}, {50, -73}, {35, -60}, {92, -35}}) town.put(acacia(random), spot);
    for (Vec2 spot : {Vec2{79, -35}, {72, -62}, {63, -23.5f}, {30, -55}})
        town.put(boulder(random, random.between(2, 3.2f), canyon, canyonPale), spot, spot.x * 20);
    // These poles run from west to east, so the yaw is a quarter turn from that of the main
    // street's.
    stringWires(town, {{-32, -10}, {-8, -10}, {16, -10}, {41, -10}, {68, -9}}, east);

    Piece pool;
    // A flat disc, larger than the hollow: its rim is at about 13 * 0.75 = 9.75 by fromPond() to
    // the east, where the ground is back near 0 and hides it. The shoreline is therefore wherever
    // the ground passes through -0.3.
    pool.build(Surface::water,
               cone(13, 0, 0.01f, water, 12).scaled(1, 1, 0.8f).at(pond.x, -0.3f, pond.y).mottled(0.05f));
    // The mesh already stands at its place in the town, height included, so it is added as it is
    // and not put at a spot. The same mesh then serves as the water's surface for block().
    town.add({pool.always});
    town.block(Surface::water, pool.always);
    plantPalms(
        town,
        {{-6, -52}, {-3, -64}, {4, -45}, {14, -46}, {22, -53}, {20, -64}, {10, -67}, {-7, -44}, {25, -59}, {66, -23}},
        random);
    town.scatter(
        random, pond, {36, 28}, 260, 0, [](Vec2 p) { return std::abs(fromPond(p) - 9) < 2; },
        [&] { return tuft(random, palmLeaf, 1); });
    // A ring from 9 to 14 by fromPond(). It reaches 14 / 0.75 = 18.7 to the east and 14 to the
    // north, and the field of 42 by 32 leaves a margin around that for the noise.
    const auto green = [](Vec2 p) { return std::abs(fromPond(p) - 11.5f) < 2.5f; };
    town.scatter(random, pond, {42, 32}, 500, 0, green, [&] { return tuft(random, leaf); });
    town.scatter(random, pond, {42, 32}, 60, 0.5f, green, [&] { return bush(random, palmLeaf); });
    town.scatter(random, pond, {42, 32}, 90, 0, green, [&] { return flowers(random, yellow); });
}

void raiseCanyon(Place& town) {
    // The rim dips to the north, where the fighting faces, so that sky and buttes show above it.
    const Mesh wall = cliffs(canyonFoot, 27, true, 3).withCorners([](Corner& corner) {
        // Heights are multiplied, not lowered, so the foot at 0 stays on the ground. Before the
        // noise, a rim of 27 comes to 25.7 up to z 20 and to 17.8 from z 80 on.
        Vec3& p = corner.position;
        p.y *= mix(0.95f, 0.66f, smoothStep(20, 80, p.z)) + 0.2f * noise(p.x / 20, p.z / 20, 5);
    });
    // The wall is shown and made solid from the same mesh, after its rim has been bent, so the two
    // agree.
    town.spread(wall);
    town.block(Surface::concrete, wall);
    Outline ring = canyonFoot;
    // The outline does not repeat its first point, but a fence is a line from point to point, so
    // the ring is closed here. The boulders below rely on this too, to cover the last side.
    ring.push_back(ring.front());
    town.fenceOff(ring);
    // These two fences cross the gorges, one for each road out, while the roads and the painted
    // ground run on beyond them.
    town.fenceOff({{-54, -90}, {-26, -90}});
    town.fenceOff({{90, -62}, {90, -28}});

    Random random(16);
    for (int i = 0; i < 13; ++i) {
        // Buttes stand about 27.7 degrees apart, and each may stray by 8, so neighbours keep at
        // least 11.7 between their bearings.
        const float bearing = i * 360.f / 13 + random.within(8), distance = random.between(210, 340);
        // The height grows with the distance, so near and far ones fill much the same part of the
        // sky: 59 to 80 high at 210, and 95 to 129 at 340.
        const float height = distance * random.between(0.28f, 0.38f), radius = height * random.between(0.5f, 0.8f);
        Outline foot;
        // Seven corners at steps of 51.4 degrees go once around, and each has its own radius,
        // which makes the foot uneven.
        for (int corner = 0; corner < 7; ++corner)
            foot.push_back(Vec2{sinDegrees(bearing), cosDegrees(bearing)} * distance +
                           Vec2{sinDegrees(corner * 51.4f), cosDegrees(corner * 51.4f)} *
                               (radius * random.between(0.85f, 1.15f)));
        town.add({cliffs(foot, height, false, i)});
    }
    for (std::size_t i = 1; i < ring.size(); ++i)
        for (float t : {0.2f, 0.7f})
            town.put(boulder(random, random.between(2, 5), canyon, canyonPale),
                     ring[i - 1] + (ring[i] - ring[i - 1]) * t, t * i * 90);
}

void scatterDesert(Place& town) {
    Random random(17);
    const Vec2 all{160, 168};
    const auto offRoad = [](Vec2 p) { return fromRoads(p) > 4 && fromPond(p) > 8 ? 1.f : 0.f; };
    // In the open a tuft has a tenth of the weight it has within 1.2 of something already placed,
    // so grass gathers along the walls. Roads and the pond have none.
    const auto byWalls = [&](Vec2 p) { return offRoad(p) * (town.isFree(p, 1.2f) ? 0.1f : 1); };
    // Either beyond the built-up rectangle or in the open south-east around the pond. The second
    // part of a point is z, so p.y below -28 means south.
    const auto outskirts = [&](Vec2 p) {
        return offRoad(p) * (outsideRectangle(p, {-2, 8}, {124, 130}) > 0 || (p.x > -12 && p.y < -28));
    };
    town.scatter(random, {}, all, 3600, 0, byWalls,
                 [&] { return tuft(random, mix(dryGrass, scrub, random.between(0, 1))); });
    town.scatter(
        random, {}, all, 650, 0.3f, [](Vec2) { return 1; },
        [&] { return pebbles(random, mix(sandDark, stoneLight, random.between(0, 0.7f))).scaled(0.7f); });
    town.scatter(random, {}, all, 260, 1, outskirts, [&] { return bush(random, scrub).scaled(0.8f); });
    town.scatter(random, {}, all, 240, 1, outskirts, [&] { return pricklyPear(random); });

    // The wind has one direction, and ripples lie only on level sand.
    for (int i = 0; i < 900; ++i) {
        // The same half sizes, 68 and 72, as the level rectangle in groundLevel(). Points that
        // fail the test below are dropped and not drawn again, so there are fewer than 900
        // ripples.
        const Vec2 p{random.within(68), random.within(72)};
        if (fromRoads(p) > 5.5f && fromPond(p) > 16 && town.isFree(p, 1.5f) && !isPaved(p))
            town.put(ripples(random, sandAt(p).shade(1.04f)), p, 65 + random.within(8));
    }
}

/// What the fighting and the years have left in the streets.
void scatterWear(Place& town) {
    Random random(18);
    const Vec2 all{136, 144};
    // Litter has its full weight near a road or on paving, and 0.15 of it elsewhere.
    const auto streets = [](Vec2 p) { return fromRoads(p) < 8 || isPaved(p) ? 1 : 0.15f; };
    // Narrower than the 3.6 of the painted road, so the cobbles stay inside its frayed edge.
    const auto roads = [](Vec2 p) { return fromRoads(p) < 2.6f && !isPaved(p); };
    town.scatter(random, {}, all, 900, 0.4f, streets, [&] { return litter(random); });
    town.scatter(random, {}, all, 1100, 0.5f, roads, [&] { return cobbles(random, mix(sandDark, stoneLight, 0.4f)); });
    for (Vec2 spot : {Vec2{-38, -49}, {-42, -9}, {-36, 26}, {-44, 62}, {30, 29}, {47, 39}, {45, -41}, {60, -49}})
        town.put(shellHole(random, sandDark), spot);
}

} // namespace

void bake(Oven& oven) {
    const Mesh ground = terrainMesh(84, 3.5f, 150, groundLevel);
    Place town(ground, 96);
    town.spread(paintedGround(ground));
    // Two ruts along the whole of each road, 0.95 to either side of its middle and so 1.9 apart.
    for (const Course* road : {&mainStreet, &crossStreet, &gorgeRoad, &northLane})
        for (float aside : {-0.95f, 0.95f}) town.stripe(*road, 0, road->total(), aside, 0.42f, dirt);
    buildMainStreet(town);
    buildMarket(town);
    buildCaravanYard(town);
    buildWalledSquare(town);
    buildCheckpoint(town);
    raiseCanyon(town);
    // Follows the builders and the canyon, because its isFree() tests can only take account of
    // what has been placed by then.
    scatterDesert(town);
    scatterWear(town);
    town.save(oven, "places/desert_town");
}

} // namespace art
