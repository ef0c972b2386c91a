/*
 * Places scenery props and gives models their colliders. The colliders of a model come from a
 * second model under "solids/", and the name of each of its parts decides the layer and tag of the
 * collider made from it.
 */
#include "content/places/scenery_props.h"

#include "content/layers.h"
#include "platform/assets/model_file.h"
#include "platform/physics/collider.h"
#include "platform/render/model.h"

namespace redoubt {
namespace {

std::string modelOf(std::string_view prop) {
    // "sandbag_wall" becomes "scenery/sandbag_wall", and its colliders are then in
    // "solids/scenery/sandbag_wall".
    return "scenery/" + std::string(prop);
}

} // namespace

bool isSceneryProp(std::string_view name) {
    // The model file itself is the test, so a new prop needs no entry in the code.
    return std::filesystem::exists(modelPath(modelOf(name)));
}

SceneObject& addSceneryProp(SceneObject& parent, std::string_view name, Vec3 position, float yaw) {
    SceneObject& prop = parent.addChild(std::string(name), position, {0, yaw, 0});
    prop.add<Model>(modelOf(name)).setFixed();
    addSolids(prop, modelOf(name));
    return prop;
}

std::string solidsOf(std::string_view model) {
    return "solids/" + std::string(model);
}

void prepareSolids(std::string_view model) {
    const std::string solids = solidsOf(model);
    // Uses the same model and part names as addSolids does, so that what is prepared here is what
    // is asked for there.
    for (const ModelNode& surface : loadModel(solids).nodes) MeshCollider::prepare(solids, surface.name);
}

void addSolids(SceneObject& object, std::string_view model) {
    const std::string solids = solidsOf(model);
    for (const ModelNode& surface : loadModel(solids).nodes) {
        SceneObject& solid = object.addChild(surface.name);
        // A part named "wood" goes on the scenery layer with the tag "wood", while "barrier" gets
        // a layer of its own and no tag.
        solid.setLayer(surface.name == "barrier" ? layers::barrier : layers::scenery);
        // Bullets kick up dust from what is untagged.
        if (surface.name != "barrier" && surface.name != "ground") solid.setTag(surface.name);
        solid.add<MeshCollider>(solids, surface.name);
    }
}

} // namespace redoubt
