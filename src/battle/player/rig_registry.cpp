/*
 * Keeps one rig and its camera active out of parallel lists that share an id, and publishes itself
 * through the hub so that other code can find the rig in use.
 */
#include "battle/player/rig_registry.h"

#include "foundation/game_controller.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

void AllGameControllers::setCurrentControllerId(int id) {
    // The old pair must be hidden before the id changes, as the id is what finds it.
    showCurrent(false);
    // With three cameras, stepping on from id 2 asks for 3 and so wraps round to 0.
    currentcontrollerId = id >= 0 && id < std::ssize(allControllersCameras) ? id : 0;
    showCurrent(true);
    if (currentcontrollerId == 0 && mainThirdPerson) mainThirdPerson->setActive(true);
}

void AllGameControllers::fire(int id) {
    getCurrentController()->LaunchWeapon(id);
}

void AllGameControllers::setControllerPosition(const SceneObject& t, int id) {
    SceneObject& rig = allControllers.at(id)->object();
    rig.place(t.position(), t.rotation());
    if (!rig.children().empty()) rig.children().front()->setLocalRotation(t.rotation());
}

void AllGameControllers::setInitialMissiles(const std::vector<int>& values) {
    // For three rigs, the values 5 and 2 give them 5, 2 and 0.
    for (std::size_t i = 0; i < allControllers.size(); ++i)
        allControllers[i]->initialMissileCount = i < values.size() ? values[i] : 0;
}

void AllGameControllers::onAlive() {
    hub().refAllController = *this;
}

void AllGameControllers::showCurrent(bool shown) {
    allControllersCameras.at(currentcontrollerId)->setActive(shown);
    getCurrentController()->object().setActive(shown);
}

Ref<SceneObject> activeRig() {
    const Ref<AllGameControllers> rigs = hub().refAllController;
    return rigs ? &rigs->getCurrentController()->object() : nullptr;
}

} // namespace redoubt
