/*
 * Keeps a table of the places and builds them as scenes: the visible model, its colliders and the
 * mesh that animals walk on. The other functions find their place in the same table by scene name,
 * and an unknown name throws. Models can be fetched and colliders prepared ahead of addPlace, to
 * shorten the wait. groundHeight works from the collider model alone, so it needs no open scene.
 */
#include "content/places/places.h"

#include <algorithm>
#include <array>
#include <map>

#include "battle/scenery/dressing.h"
#include "content/layers.h"
#include "content/places/height_map.h"
#include "content/places/scenery_props.h"
#include "platform/animation/animator.h"
#include "platform/assets/model_asset.h"
#include "platform/core/error.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/model.h"
#include "platform/scene/scenes.h"

namespace redoubt {
namespace {

/// From the camera to the middle of a chunk, beyond which its small things vanish and its trees are simplified.
constexpr float detailDistance = 66;
/// Coarse, since the mesh is worked out while the player waits.
constexpr float navigationCell = 0.5f;
constexpr std::string_view valleyMotion = "places/highland_valley_motion";

void addValleyMotion(SceneObject& valley) {
    const Model& model = valley.addChild("Motion").add<Model>(valleyMotion);
    // The first element names std::pair so that the type of the list can be worked out. It holds
    // the part names as pointers, so names of different lengths fit.
    for (const auto& [part, speed] : {std::pair("river", 0.06f), {"waterfall", 0.45f}}) {
        model.part(part).get<MeshRenderer>()->castsShadows = false;
        model.part(part).add<Wateroffset>().speed = speed;
    }
    StateMachine mills;
    mills.loop("turn");
    model.object().add<Animator>(std::move(mills), AnimationSet(model.asset()));
}

// `scene` is only a view, so it must point to text that lives as long as the program, as the
// constants in the header do.
struct Place {
    std::string_view scene;
    std::string model;
    Bounds animalRange;
};

// The boxes limit where the navigation mesh is worked out. The town's is 170 by 170, which at a
// cell of 0.5 makes 340 by 340 cells; the valley's is 120 by 90, or 240 by 180 cells.
const std::array<Place, 2> places{{
    {desertTown, "places/desert_town", {{-85, -3, -85}, {85, 3, 85}}},
    {highlandValley, "places/highland_valley", {{-80, -3, -180}, {40, 8, -90}}},
}};

// The reference stays valid for good, since the table is never changed or destroyed while the game
// runs.
const Place& placeNamed(std::string_view scene) {
    const auto place = std::ranges::find(places, scene, &Place::scene);
    if (place == places.end()) throw FatalError("There is no place named " + std::string(scene));
    return *place;
}

// Reads the model of the colliders, not the visible one, and of that only the part named "ground".
// A bridge counts towards the height only if it belongs to that part.
HeightMap readGround(const Place& place) {
    const ModelAsset& solids = loadModel(solidsOf(place.model));
    const auto ground = std::ranges::find(solids.nodes, "ground", &ModelNode::name);
    if (ground == solids.nodes.end()) throw FatalError(solids.name + " has no part named ground");
    return HeightMap(ground->meshes);
}

} // namespace

void installPlaces() {
    // The lambda refers to the table's element, not to the loop variable, so it still holds when a
    // scene is opened long after the loop.
    for (const Place& place : places)
        scenes().add(std::string(place.scene), [&place](Scene& scene) { addPlace(scene, place.scene); });
}

void prefetchPlace(std::string_view name) {
    const Place& place = placeNamed(name);
    prefetchModel(place.model);
    prefetchModel(solidsOf(place.model));
    // The moving parts of the valley are a model of their own, which no other place uses.
    if (name == highlandValley) prefetchModel(valleyMotion);
}

void preparePlace(std::string_view name) {
    prepareSolids(placeNamed(name).model);
}

void addPlace(Scene& scene, std::string_view name) {
    const Place& place = placeNamed(name);
    SceneObject& root = scene.create(std::string(name));
    for (const auto& chunk : root.add<Model>(place.model).setFixed().renderers()) {
        // Both limits are the same distance, so the "distant" chunks take over just where the
        // "close" ones stop. Chunks with other names are left as they are.
        if (chunk->object().name() == "close") chunk->farthest = detailDistance;
        if (chunk->object().name() == "distant") chunk->nearest = detailDistance;
    }
    addSolids(root, place.model);
    if (name == highlandValley) addValleyMotion(root);
    // The mask names the two layers that addSolids hands out, so a new layer there has to be added
    // here as well.
    root.add<NavMesh>(place.animalRange, maskOf(layers::scenery, layers::barrier)).settings.cellSize = navigationCell;
}

float groundHeight(std::string_view name, float x, float z) {
    // Each place's ground is sorted into cells on the first question about it and kept. The key is
    // the table's own `scene`, not `name`, because the map stores only a view and the caller's
    // text may be gone by the next call.
    static std::map<std::string_view, HeightMap> grounds;
    const Place& place = placeNamed(name);
    auto ground = grounds.find(place.scene);
    if (ground == grounds.end()) ground = grounds.emplace(place.scene, readGround(place)).first;
    return ground->second.heightAt({x, z}).value_or(0);
}

} // namespace redoubt
