#pragma once

#include "battle/stage/enemy_meta.h"
#include "foundation/catalogue/model_meta.h"
#include "platform/scene/component.h"

namespace redoubt {

/// A designer's marker for an animal: its tuning, its place and where it heads.
class AnimalMetaInspector final : public Component {
public:
    AnimalModelMeta model;
    std::vector<int> stopPoint{2, 4};
    Ref<WaypointPath> path;
    Ref<SceneObject> animalTransform;
    Ref<SceneObject> destinationPt;

    void CopyIt(const AnimalMetaInspector& source);

private:
    void onAlive() override;
};

} // namespace redoubt
