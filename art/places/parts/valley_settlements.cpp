// The valley as its people built it: the logging camp, the meadow, the farm, the bridge and the hamlet.

#include "places/parts/adobe.h"
#include "places/parts/defences.h"
#include "places/parts/farmyard.h"
#include "places/parts/nature.h"
#include "places/parts/rural.h"
#include "places/parts/stores.h"
#include "places/parts/valley_land.h"
#include "places/parts/vehicles.h"

namespace art::valley {
using namespace palette;

namespace {

// The yaw comes from the spot's x, so trees differ without another random draw: x = -153 gives
// -7191, which is 9 degrees. Moving a tree along x also turns it.
void plant(Place& valley, Piece (*tree)(Random&), const Outline& spots, Random& random) {
    for (Vec2 spot : spots) valley.put(tree(random), spot, spot.x * 47);
}

/// Rows along x, from one corner of a field to the other.
void sow(Place& valley, const Piece& row, Vec2 from, Vec2 to, float spacing) {
    // The last row may stop short of the far edge: the corn runs from -99 to -82 in steps of 1.5,
    // so its twelfth and last row is at -82.5. `to` must not lie below `from`, or nothing is sown.
    for (float z = from.y; z <= to.y; z += spacing) valley.line(row, 4, {{from.x, z}, {to.x, z}});
}

void buildLoggingCamp(Place& valley) {
    // Each site has its own seed, so a change to one leaves the random shapes of the others alone.
    // Within a site, reordering the calls that take `random` changes what they build.
    Random random(21);
    valley.put(openShed({14, 8}, rust), {-130, -104}, south);
    // Shares the shed's spot and heading on purpose, as the bench stands under its roof.
    valley.put(sawBench(), {-130, -104}, south);
    valley.put(logCabin({9, 6}, random), {-149, -114}, east);
    valley.put(logCabin({8, 6}, random), {-146, -134}, east);
    valley.put(logCabin({10, 6}, random), {-122, -141}, north);
    valley.put(derrick(), {-112, -104}, 215);
    valley.put(lorry(teal), {-106, -132}, 60);
    valley.put(tent(), {-135, -144}, north);
    valley.put(campfire(), {-139, -125});
    for (Vec2 spot : {Vec2{-118, -110}, {-143, -101}, {-128, -131}}) valley.put(logPile(), spot);
    for (Vec2 spot : {Vec2{-112, -127}, {-103, -108}}) valley.put(logPile(), spot, east);
    valley.put(plankStack(), {-136, -113}, 10);
    valley.put(plankStack(), {-121, -101}, east);
    valley.put(drums(orange), {-144.5f, -120}, east);
    valley.put(crateStack(), {-115, -139});
    plant(valley, pineTree,
          {{-153, -125}, {-152, -100}, {-110, -144}, {-99, -140}, {-97, -99}, {-154, -143}, {-137, -96}, {-118, -95}},
          random);
    // Stumps fill the camp's rim only: the middle 38 by 32 m stays open for the yard, and the
    // track stays clear.
    const auto felled = [](Vec2 p) { return outsideRectangle(p, {-126, -121}, {38, 32}) > 0 && fromRoads(p) > 4; };
    valley.scatter(random, {-125, -120}, {66, 58}, 110, 1, felled, [&] { return stump(random); });
}

void buildMeadow(Place& valley) {
    Random random(22);
    valley.put(highSeat(), {-20, -102}, south);
    valley.put(logCabin({7, 5}, random), {-58, -158}, north);
    valley.put(trough(), {-52, -153}, 20);
    valley.line(railFence(), 3, {{-64, -158}, {-68, -146}, {-62, -138}});
    // The two walls leave 20 m open between x = -30 and -10, with the high seat in the middle of
    // the gap.
    valley.line(dryStoneWall(), 3, {{-56, -100}, {-30, -98}});
    valley.line(dryStoneWall(), 3, {{-10, -98}, {22, -100}});
    // Eight stones on a circle of 7 m around (10, -152). Angle 0 lies north and 90 east, like the
    // yaws, so the first stands at (10, -145), and each one is turned by its own angle.
    for (float angle = 0; angle < 360; angle += 45)
        valley.put(standingStone(random), Vec2{10 + 7 * sinDegrees(angle), -152 + 7 * cosDegrees(angle)}, angle);
    plant(valley, oak, {{-40, -140}, {22, -118}}, random);
    plant(valley, birch,
          {{-62, -112}, {-65, -118}, {-59, -117}, {-22, -168}, {-16, -170}, {-28, -171}, {27, -165}, {-33, -95}},
          random);
    for (Vec2 spot : {Vec2{-44, -118}, {-6, -128}, {-26, -156}})
        valley.put(boulder(random, 2.4f, stone, stoneLight), spot, spot.x * 9);
    // Site and yaw are shared constants because movingParts hangs the sails separately; literals
    // here would let the two drift apart.
    valley.put(windmill(), windmillSite, windmillYaw);
}

void buildFarm(Place& valley) {
    Random random(23);
    valley.put(barn({12, 18}, mix(terracotta, walnut, 0.25f), random), {92, -146}, north);
    valley.put(barn({10, 14}, driftwood, random), {119, -122}, west);
    valley.put(cottage({12, 8}, 2, random), {68, -120}, east);
    valley.put(openShed({12, 6}, rust), {73, -141}, north);
    valley.put(silo(), {103, -143});
    valley.put(silo().scaled(0.8f), {108.5f, -146});
    valley.put(tractor(), {84, -129}, 50);
    valley.put(pickup(teal), {75, -109}, 100);
    valley.put(well(), {80, -117});
    valley.put(handCart(), {108, -131}, 240);
    valley.put(trough(), {110, -113}, east);
    valley.put(sacks(random), {86.5f, -135.5f});
    for (Vec2 spot : {Vec2{70, -141}, {73, -142}, {100, -127}}) valley.put(baleStack(), spot);
    for (Vec2 spot : {Vec2{101, -113}, {102.5f, -114.5f}, {76.5f, -141}, {114, -137}})
        valley.put(roundBale(), spot, spot.x * 31);
    for (Vec2 spot : {Vec2{120, -144}, {125, -138}, {60, -148}}) valley.put(haystack(), spot);
    // This run and the next leave a gate 12 m wide, from x = 86 to 98, for the farm lane that
    // comes in at x = 92.
    valley.line(railFence(), 3, {{86, -102}, {57, -102}, {57, -132}});
    valley.line(railFence(), 3, {{98, -102}, {128, -102}, {128, -112}});
    // Lies within the cornfield that woodland keeps clear, at least 2 m from its edges. If the
    // field moves, that rectangle must move too, or trees may grow among the corn.
    sow(valley, cornRow(), {102, -99}, {134, -82}, 1.5f);
    sow(valley, cabbageRow(), {59, -111}, {71, -105}, 1.5f);
    valley.put(scarecrow(), {112, -92}, 300);
    plant(valley, oak, {{60, -136}, {123, -108}, {80, -96}}, random);
}

void buildBridge(Place& valley) {
    Random random(24);
    // Added at a fixed height instead of put on the ground, because the ground at this point is
    // the river's bed at -3.6 while the banks are at 0.
    valley.add(stoneBridge(random).at(0, 0, -50));
    valley.put(cottage({8, 7}, 1, random), {-13, -25}, east);
    valley.put(cottage({9, 7}, 2, random), {15, -22}, west);
    valley.put(guardPost(), {-6.4f, -74});
    valley.put(bunker(), {24, -31});
    valley.put(burntLorry(), {12, -75}, 70);
    valley.put(signpost(), {5.5f, -79});
    valley.put(signpost(), {-5.5f, -13.5f});
    // Floats by the water level for the same reason, sunk by 3 cm.
    valley.add(rowingBoat().turned(70).at(-17, waterLevel - 0.03f, -54));
    valley.line(dryStoneWall(), 3, {{-8, -33}, {-29, -33}});
    for (Vec2 spot : {Vec2{5.6f, -30}, {-5.6f, -30}, {5.6f, -70}}) valley.put(streetLamp(), spot);
    plant(valley, birch, {{-22, -70}, {-27, -68}, {26, -70}, {31, -34}, {-24, -27}, {22, -15}, {-31, -72}}, random);
}

void buildHamlet(Place& valley) {
    Random random(25);
    valley.put(chapel(random), {-86, 18}, south);
    // Subtracting the ground's height cancels what put adds, so the model's zero lands on the
    // world's zero and its water level is the real one. With ground at -1 the mill is raised by 1
    // and set down by 1. The wheel from movingParts depends on this.
    valley.put(waterMill(waterLevel, random).at(0, -valley.heightAt(waterMillSite), 0), waterMillSite, north);
    valley.put(cottage({10, 8}, 2, random), {-56, 2}, south);
    valley.put(cottage({9, 7}, 1, random), {-57, -18}, north);
    valley.put(cottage({10, 8}, 2, random), {-72, -19}, north);
    valley.put(cottage({9, 8}, 1, random), {-69, 11}, west);
    valley.put(cottage({11, 8}, 2, random), {-107, 4}, east);
    valley.put(cottage({10, 7}, 2, random), {-108, -19}, north);
    valley.put(cottage({8, 7}, 1, random), {-104, 19}, east);
    valley.put(well(), {-86, 0});
    valley.put(marketStall(random), {-97, 2}, east);
    valley.put(handCart(), {-84, -22}, 130);
    valley.put(sacks(random), {-96, -26});
    valley.put(wreckedCar(blue), {-65, -3}, 110);
    valley.put(logPile(), {-117, -20}, east);
    // Together with the next wall this encloses the churchyard and leaves an opening from x = -92
    // to -80, centred on the chapel's front.
    valley.line(dryStoneWall(), 3, {{-80, 10}, {-76, 10}, {-76, 25}});
    valley.line(dryStoneWall(), 3, {{-92, 10}, {-98, 10}, {-98, 25}});
    valley.line(railFence(), 3, {{-50, -14}, {-44, -14}, {-44, -26}, {-64, -26}});
    // Five rows, from z = 13 to 23.4, in three columns. The columns keep between the walls at x =
    // -98 and -76 and leave the middle to the chapel.
    for (float z = 13; z < 25; z += 2.6f)
        for (float x : {-96.f, -93.5f, -78.5f}) valley.put(gravestone(random), {x, z}, south);
    for (Vec2 spot : {Vec2{-76, -3}, {-98, -13}, {-62, -12.5f}, {-113, -3.5f}}) valley.put(streetLamp(), spot);
    // Strung between points in the air, so it is added as it is. The hamlet is levelled to 0,
    // which makes 6 the height above the ground.
    valley.add(trimming(bunting({-60, 6, -2}, {-69, 6, -15}) + bunting({-103, 6, 0}, {-105, 6, -15.5f})));
    plant(valley, oak, {{-76, 3}, {-118, 12}}, random);
    plant(valley, birch, {{-81, -27}, {-101, -27}, {-48, 6}, {-60, 14}, {-64, -23}}, random);
}

} // namespace

// Has to run before grow, whose grass asks the valley what is still free.
void settle(Place& valley) {
    buildLoggingCamp(valley);
    buildMeadow(valley);
    buildFarm(valley);
    buildBridge(valley);
    buildHamlet(valley);
}

} // namespace art::valley
