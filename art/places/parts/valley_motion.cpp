// The valley's running water and turning mills.

#include <algorithm>

#include "places/parts/rural.h"
#include "places/parts/valley_land.h"

namespace art::valley {
using namespace palette;

namespace {

/// Its picture's x runs upstream, since sliding a picture along moves what it shows the other way.
Mesh riverWater() {
    constexpr float tile = 18;
    const float source = river.at(0).x, mouth = river.at(river.total()).x;
    Mesh sheet = terrainMesh(reach, 4, reach, [](Vec2) { return waterLevel; });
    // The trimmed edge is jagged, but it lies under the bank: where the land is at 0, the ground
    // 10.25 m out is already at -1.8, above the water at -3.
    std::erase_if(sheet.faces, [](const Face& face) { return fromRiver({face.centre().x, face.centre().z}) > 11.5f; });
    const auto flow = [&](Corner& corner) {
        const Vec2 p{corner.position.x, corner.position.z};
        // Takes the share of x between source and mouth as the share of the length, which is near
        // enough for a course this straight. The clamp holds the tarn's far side at the river's
        // end.
        const float middle = river.at(river.total() * std::clamp((p.x - source) / (mouth - source), 0.f, 1.f)).y;
        corner.uv = Vec2{-p.x, p.y - middle} * (1 / tile);
        corner.colour = mix(rgb(0x9cbcd0), rgb(0xe4f4e4), smoothStep(2, 9, fromRiver(p)));
    };
    return sheet.withCorners(flow).textured("places/river");
}

/// The stream that feeds the river, from the crags at its western end.
Mesh waterfall(const Place& valley) {
    constexpr float stride = 1.5f, strand = 0.9f, tile = 7;
    const Course fall({{-219, -31}, {-208, -35}, {-197, -36}});
    Mesh water;
    for (float along = 0; along < fall.total(); along += stride)
        for (float aside = -3; aside < 3; ++aside) {
            // Neighbouring quads work out a shared corner with the same formula, so the sheet has
            // no gaps. The stream widens as it falls: a factor of 0.6 at the top, 1 after 12 m.
            const auto corner = [&](float further, float across) {
                const float down = along + further, out = (aside + across) * strand;
                return Corner{valley.onGround(fall.at(down, out * (0.6f + down / 30)), 0.6f), snow,
                              Vec2{-down, out} * (1 / tile)};
            };
            Face face{{corner(0, 0), corner(stride, 0), corner(stride, 1), corner(0, 1)}};
            // The order of the corners decides which way a face looks, so those facing down are
            // turned over.
            if (face.normal().y < 0) std::ranges::reverse(face.corners);
            water.faces.push_back(face);
        }
    return water.textured("places/waterfall") +
           rock({3, 1.4f, 3}, snow, 1).at(-200, waterLevel, -39).repeated(3, {0.4f, 0, 2.6f});
}

} // namespace

Model movingParts(const Place& valley) {
    Model model{.shading = {.occlusion = 0}};
    model.part("river", {}, riverWater());
    model.part("waterfall", {}, waterfall(valley));

    // The wheel hangs from the water level, not the ground, just as buildHamlet sets the mill.
    const Vec3 axle{waterMillSite.x, waterLevel + 2.6f, waterMillSite.y - 5.7f};
    model.part("wheel", axle, millWheel().at(axle));
    // Uses the same site and yaw as buildMeadow's windmill, so that the sails meet their tower.
    const Vec3 facing{0, windmillYaw, 0},
        hub = valley.onGround(windmillSite) + Rotation::fromAngles(facing) * windmillHub;
    Part& sails = model.part("sails", hub, millSails().turned(0, windmillYaw, 0).at(hub));
    sails.angles = facing;

    constexpr float seconds = 14;
    Clip& clip = model.clip("turn", seconds);
    // One full turn at an even pace ends where it began, so the clip repeats without a jerk. The
    // names must match the parts above.
    for (const char* part : {"wheel", "sails"}) clip.turn(part, {{0, {}}, {seconds, {0, 0, 360}, Ease::linear}});
    return model;
}

} // namespace art::valley
