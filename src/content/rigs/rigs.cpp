/*
 * Builds the five rigs, then fills a registry whose lists of weapon controllers and cameras run in
 * the same order, so one rig id picks matching entries everywhere.
 */
#include "content/rigs/rigs.h"

#include "battle/player/rig_movement.h"
#include "battle/player/rig_registry.h"
#include "content/rigs/rig_parts.h"
#include "platform/render/camera.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

Rigs buildRigs(Scene& scene, Hud& hud) {
    auto& registry = scene.create("Rigs").add<AllGameControllers>();
    // Braced initialisers run from left to right, and their order must match the rigId numbers
    // that index the array.
    const Rigs rigs{registry,
                    {buildBodyRig(scene, hud), buildMountedGunRig(scene, hud), buildDoorGunRig(scene, hud),
                     buildTankRig(scene, hud), buildWalker(scene, hud)}};
    for (const Ref<SceneObject>& rig : rigs.objects) {
        registry.allControllers.push_back(rig->get<WeaponController>());
        registry.allControllersCameras.emplace_back(rig->getInChildren<Camera>()->object());
    }
    registry.mainThirdPerson = rigs.objects[rigId::body]->getInChildren<PlayerAnimationHandler>()->object();
    registry.currentcontrollerId = rigId::walker;
    rigs.objects[rigId::walker]->setActive(true);
    return rigs;
}

} // namespace redoubt
