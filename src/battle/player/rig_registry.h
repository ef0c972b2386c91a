#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

class WeaponController;

/// The player's rigs and their cameras by rig id, of which one is in use.
class AllGameControllers final : public Component {
public:
    /// Shown with rig 0.
    Ref<SceneObject> mainThirdPerson;
    std::vector<Ref<WeaponController>> allControllers;
    std::vector<Ref<SceneObject>> allControllersCameras;
    int currentcontrollerId = 0;

    Ref<WeaponController> getCurrentController() const { return allControllers.at(currentcontrollerId); }
    int getCurrentControllerId() const { return currentcontrollerId; }
    /// An id that names no rig means rig 0.
    void setCurrentControllerId(int id);
    void IncrementController() { setCurrentControllerId(currentcontrollerId + 1); }
    /// Fires a launcher of the current rig.
    void fire(int id);
    void setControllerPosition(const SceneObject& t, int id);
    /// A rig past the end of the list gets none.
    void setInitialMissiles(const std::vector<int>& values);

private:
    void onAlive() override;
    void showCurrent(bool shown);
};

/// The object of the rig in use; empty outside a battle.
Ref<SceneObject> activeRig();

} // namespace redoubt
