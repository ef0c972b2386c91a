#pragma once

#include <string_view>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace redoubt {

/// A baked model. Adding one builds its nodes below the object, on the object's layer, with a `MeshRenderer` on
/// each that has triangles.
class Model final : public Component {
public:
    explicit Model(std::string_view name);

    const ModelAsset& asset() const { return asset_; }

    /// The object of a node. An unknown name is fatal.
    SceneObject& part(std::string_view name) const;
    Ref<SceneObject> findPart(std::string_view name) const;
    /// One for each of the asset's nodes, in their order.
    const std::vector<Ref<SceneObject>>& parts() const { return parts_; }
    std::vector<Ref<MeshRenderer>> renderers() const;

    // Each of these sets the field of that name on every renderer.
    Model& setFixed();
    Model& setCastsShadows(bool casts);
    Model& setTint(Color tint);
    Model& setGloss(float gloss);

    /// Of the parts that are switched on, in the world.
    Bounds bounds() const;

private:
    const ModelAsset& asset_;
    std::vector<Ref<SceneObject>> parts_;
};

} // namespace redoubt
