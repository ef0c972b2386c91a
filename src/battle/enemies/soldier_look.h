#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace redoubt {

/// Gives each soldier one of his template's heads and one of its bodies.
class EnemyHeadSelector final : public Component {
public:
    std::vector<Ref<SceneObject>> heads;
    std::vector<Ref<SceneObject>> bodies;
    bool isTextureChange = false;
    std::vector<Picture> bodyTextures;

private:
    void onAlive() override;
};

} // namespace redoubt
