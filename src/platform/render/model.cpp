/*
 * Builds a scene object for each node of a loaded asset and keeps them in node order, so that one
 * index serves both the nodes and the parts. The look-up by name relies on that pairing, while the
 * setters gather the renderers afresh on each call.
 */
#include "platform/render/model.h"

#include "platform/core/error.h"
#include "platform/core/format.h"

namespace redoubt {

Model::Model(std::string_view name) : asset_(loadModel(name)) {
    for (const ModelNode& node : asset_.nodes) {
        // A parent must come before its children in the asset, since it is looked up among the
        // parts already built: node 3 may name 0, 1 or 2. A negative parent hangs the node on the
        // model's own object.
        SceneObject& part = (node.parent < 0 ? object() : *parts_[node.parent]).addChild(node.name, node.position);
        part.setLocalRotation(node.rotation);
        part.setLocalScale(node.scale);
        if (!node.meshes.empty()) part.add<MeshRenderer>(node.meshes);
        parts_.emplace_back(part);
    }
}

SceneObject& Model::part(std::string_view name) const {
    if (const auto found = findPart(name)) return *found;
    throw FatalError(format("The model {} has no part \"{}\"", asset_.name, name));
}

Ref<SceneObject> Model::findPart(std::string_view name) const {
    // Where nodes share a name, the first wins.
    for (std::size_t i = 0; i < parts_.size(); ++i)
        if (asset_.nodes[i].name == name) return parts_[i];
    return {};
}

std::vector<Ref<MeshRenderer>> Model::renderers() const {
    std::vector<Ref<MeshRenderer>> found;
    for (const auto& part : parts_)
        if (const auto renderer = part ? part->get<MeshRenderer>() : nullptr) found.push_back(renderer);
    return found;
}

Model& Model::setFixed() {
    for (const auto& renderer : renderers()) renderer->fixed = true;
    return *this;
}

Model& Model::setCastsShadows(bool casts) {
    for (const auto& renderer : renderers()) renderer->castsShadows = casts;
    return *this;
}

Model& Model::setTint(Color tint) {
    for (const auto& renderer : renderers()) renderer->material.tint = tint;
    return *this;
}

Model& Model::setGloss(float gloss) {
    for (const auto& renderer : renderers()) renderer->material.gloss = gloss;
    return *this;
}

Bounds Model::bounds() const {
    Bounds all;
    for (const auto& renderer : object().getAllInChildren<MeshRenderer>()) all.include(renderer->bounds());
    return all;
}

} // namespace redoubt
