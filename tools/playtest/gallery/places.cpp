/*
 * Photographs the places from fixed viewpoints and draws a gridded map of each from above. Both go
 * through openPlace, which builds a scene from a place and its lighting before the camera is set.
 * show lifts a view's two points onto the terrain, while showMap looks down from a great height
 * through a narrow lens, which comes close to a flat projection. Neither takes a picture itself;
 * Studio::finish writes what is on screen.
 */
#include "content/places/places.h"

#include "content/places/atmosphere.h"
#include "platform/scene/find.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

/// Positions are (x, height above the ground, z).
struct View {
    const char* name;
    std::string_view place;
    const char* atmosphere;
    Vec3 from, at;
};

// The names become file paths under places/. The table lasts as long as the program, so the
// exhibits may hold references to its rows.
const View views[] = {
    {"town/main_street", desertTown, "morning", {-40, 1.7, -68}, {-40, 2.5, -20}},
    {"town/street_corner", desertTown, "morning", {-36, 1.7, -3}, {-46, 2.5, -22}},
    {"town/market", desertTown, "afternoon", {-38, 1.7, 6}, {-43, 2, 30}},
    {"town/caravan_yard", desertTown, "noon", {-38, 1.7, 48}, {-44, 2.5, 72}},
    {"town/walled_square", desertTown, "golden", {33, 1.7, 14}, {38, 4, 55}},
    {"town/checkpoint", desertTown, "afternoon", {28.4, 5, -33.5}, {70, 1, -47}},
    {"town/over_the_square", desertTown, "golden", {56, 15, 30}, {35, 5, 56}},
    {"town/oasis", desertTown, "morning", {23, 1.7, -58}, {0, 3, -50}},
    {"town/from_above", desertTown, "afternoon", {-10, 50, -75}, {0, 0, 5}},
    {"valley/logging_camp", highlandValley, "mist", {-100, 1.7, -119}, {-135, 2.5, -116}},
    {"valley/forest_track", highlandValley, "morning", {-72, 1.7, -92}, {-105, 2.5, -120}},
    {"valley/meadow", highlandValley, "morning", {-20, 1.7, -108}, {0, 3, -150}},
    {"valley/farm", highlandValley, "afternoon", {90, 1.7, -104}, {94, 4, -140}},
    {"valley/bridge", highlandValley, "morning", {-24, 1.7, -64}, {4, 4, -42}},
    {"valley/on_the_bridge", highlandValley, "noon", {1, 1.7, -66}, {0, 5, 0}},
    {"valley/hamlet", highlandValley, "morning", {-66, 1.7, -10}, {-92, 5, 8}},
    {"valley/mill", highlandValley, "golden", {-74, 1.7, -57}, {-92, 5, -30}},
    {"valley/depot", highlandValley, "afternoon", {56, 1.7, -10}, {86, 4, 12}},
    {"valley/airfield", highlandValley, "morning", {150, 1.7, 64}, {108, 4, 98}},
    {"valley/pass", highlandValley, "overcast", {-139, 2.5, 70}, {-140, 4, 120}},
    {"valley/tunnel", highlandValley, "noon", {-137, 1.7, 132}, {-140, 5, 172}},
    {"valley/fortress_gate", highlandValley, "golden", {-10, 1.7, 72}, {0, 8, 110}},
    {"valley/outer_ward", highlandValley, "noon", {-22, 1.7, 116}, {14, 4, 130}},
    {"valley/courtyard", highlandValley, "afternoon", {8, 1.7, 141}, {-3, 7, 172}},
    {"valley/from_above", highlandValley, "afternoon", {40, 40, -110}, {0, 0, 20}},
    {"valley/waterfall", highlandValley, "morning", {-150, 1.7, -36}, {-200, 12, -36}},
    {"valley/hamlet_from_above", highlandValley, "afternoon", {-40, 24, -40}, {-86, 0, 0}},
    {"valley/fortress_from_above", highlandValley, "golden", {-50, 28, 70}, {0, 0, 140}},
};

void openPlace(Studio& studio, std::string_view place, const Lighting& lighting) {
    studio.openScene([=](Scene& scene) {
        addPlace(scene, place);
        scene.create("Light").add<SceneLighting>(lighting);
    });
}

void show(Studio& studio, const View& view) {
    const auto overGround = [&](Vec3 point) { return point + worldUp * groundHeight(view.place, point.x, point.z); };
    openPlace(studio, view.place, atmosphere(view.atmosphere));
    studio.look(overGround(view.from), overGround(view.at), 60);
}

/// North is up. The lines are `spacing` apart, and yellow where they pass through the origin.
void showMap(Studio& studio, std::string_view place, float reach, float spacing) {
    Lighting clear = atmosphere("noon");
    // Pushed far beyond the camera's height, or haze could veil the ground.
    clear.hazeDistance = 1e6f;
    studio.resize(1600, 1600);
    openPlace(studio, place, clear);
    // Chunks with a `nearest` above 0 appear only from a distance and get hidden; the others are
    // drawn however far away the camera is. This comes before the grid is made, so its lines keep
    // their own range.
    for (const auto& chunk : findAll<MeshRenderer>()) {
        chunk->farthest = chunk->nearest > 0 ? 0 : unlimited;
    }

    constexpr float fieldOfView = 12, gridHeight = 30;
    // Half the field of view spans `reach` on the ground: 100 m at 6 degrees needs about 951 m of
    // height.
    const float height = reach / std::tan(glm::radians(fieldOfView / 2));
    // The lines float 30 m up, nearer the camera, and would seem too far out. For a reach of 100
    // the factor is about 0.968, so the line for 100 m lies at 96.8 and covers that point on
    // ground at height 0.
    const float shrink = 1 - gridHeight / height;
    for (float offset = -reach; offset <= reach; offset += spacing)
        for (Vec3 across : {worldRight, worldForward}) {
            SceneObject& line = createObject("Grid line");
            line.setPosition(across * offset * shrink + worldUp * gridHeight);
            // A thickness of reach / 600 comes to about 1.3 pixels in the 1600 pixel picture,
            // whatever the reach.
            line.setLocalScale(across * (reach / 600) + (worldRight + worldForward - across) * reach * 2.f + worldUp);
            auto& renderer = line.add<MeshRenderer>(squareMesh());
            renderer.material = {.tint = offset == 0 ? rgb(0xffe000) : rgb(0x000000, 0.4f), .unlit = true};
            renderer.castsShadows = false;
        }
    // The target is a hair off the vertical, so the view is not parallel to up; the exact downward
    // angle is set next.
    Camera& camera = studio.look(worldUp * height, {0, 0, 0.01f}, fieldOfView);
    camera.object().setAngles({90, 0, 0});
    // Brackets the ground, in place of the 0.3 that look sets at this distance.
    camera.nearClip = height / 2;
    camera.farClip = height * 2;
}

const GalleryWing wing([](Exhibits& exhibits) {
    for (const View& view : views)
        exhibits[std::string("places/") + view.name] = [&view](Studio& studio) { show(studio, view); };
    exhibits["places/town/map"] = [](Studio& studio) { showMap(studio, desertTown, 100, 10); };
    exhibits["places/valley/map"] = [](Studio& studio) { showMap(studio, highlandValley, 200, 20); };
});

} // namespace
} // namespace redoubt
