#pragma once

#include "places/parts/place.h"

/// The lie of the highland valley: its heights, river and roads. North is +z.
namespace art::valley {

constexpr float north = 0, east = 90, south = 180, west = 270;
constexpr float waterLevel = -3, fortressLevel = 9, passLevel = 7;
constexpr Vec2 waterMillSite{-92, -32}, windmillSite{44, -128};
constexpr float windmillYaw = 300;
/// Half the width of the ground that can be stood on; the mountains beyond it are only seen.
constexpr float reach = 225;

constexpr Colour roadColour = mix(palette::dirt, palette::stoneLight, 0.2f),
                 apronColour = palette::concrete.shade(0.86f);

/// Ground that feet and wheels have worn bare.
struct Yard {
    Vec2 centre, size;
    Colour colour;

    /// Metres beyond its ragged edge.
    float outside(Vec2 point) const;
    /// The same for the patches where grass has come back.
    float outsideWeeds(Vec2 point) const;
    Colour colourAt(Vec2 point) const;
};

extern const std::array<Yard, 6> yards;
extern const Course river, highRoad, forestTrack, farmLane, passRoad, depotRoad;

float fromRoads(Vec2 point);
float fromRiver(Vec2 point);
/// Metres outside the nearest fighting ground; negative within one.
float fromSites(Vec2 point);
bool isTrodden(Vec2 point);
/// Whether concrete or stone covers the point.
bool isPaved(Vec2 point);
/// Metres into the mountains; negative on the valley's floor.
float intoMountains(Vec2 point);
/// How thickly pines grow, 0..1.
float woodland(Vec2 point);
float steepness(Vec2 point);
float groundLevel(Vec2 point);
Colour grassAt(Vec2 point);

Mesh bareGround();
Mesh painted(Mesh ground);
Mesh mountains();

/// Builds every site.
void settle(Place& valley);
void garrison(Place& valley);
/// Adds woods, rocks and grass wherever nothing is built, and forest to the `range` of mountains.
void grow(Place& valley, const Mesh& range);
void wear(Place& valley);

/// What never stands still, as a model of its own: the "river" and its "waterfall", whose pictures the game slides
/// along, and the two mills, which the clip "turn" drives.
Model movingParts(const Place& valley);

} // namespace art::valley
