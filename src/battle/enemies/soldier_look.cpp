#include "battle/enemies/soldier_look.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scene_object.h"

namespace redoubt {
namespace {

void showOneOf(const std::vector<Ref<SceneObject>>& choices) {
    if (choices.empty()) return;
    const Ref<SceneObject> chosen = dice().pick(choices);
    // A reference that reads as alive has a target, which the analysis cannot follow.
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    for (const auto& choice : choices) choice->setActive(choice == chosen);
}

} // namespace

void EnemyHeadSelector::onAlive() {
    showOneOf(heads);
    if (isTextureChange && !bodyTextures.empty())
        for (const auto& body : bodies)
            body->getInChildren<MeshRenderer>()->material.picture = dice().pick(bodyTextures);
    showOneOf(bodies);
}

} // namespace redoubt
