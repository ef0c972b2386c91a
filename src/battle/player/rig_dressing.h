#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

// Small behaviours that make the rigs feel alive.

namespace redoubt {

class TouchLook;
class WeaponLauncher;

/// Keeps its object at `offset` from its parent, or nearer when scenery is in between: for a camera that follows.
class CameraBoom final : public Component {
public:
    CameraBoom(Vec3 offset, LayerMask obstacles) : offset_(offset), obstacles_(obstacles) {}

private:
    void onFrame() override;

    Vec3 offset_;
    LayerMask obstacles_;
    float reach_ = 1;
};

/// Jolts its object backward with each volley of a launcher.
class Recoil final : public Component {
public:
    Recoil(Ref<WeaponLauncher> launcher, float distance, float seconds)
        : launcher_(launcher), distance_(distance), seconds_(seconds), rest_(object().localPosition()) {}

private:
    void onFrame() override;

    Ref<WeaponLauncher> launcher_;
    float distance_, seconds_;
    Vec3 rest_;
};

/// Gives its object the local rotation of another.
class Mimic final : public Component {
public:
    explicit Mimic(Ref<SceneObject> leader) : leader_(leader) {}

private:
    void onFrame() override { object().setLocalRotation(leader_->localRotation()); }

    Ref<SceneObject> leader_;
};

/// Holds the `PathMover` on its object while the battle is not being fought, so that no briefing uses up the ride.
class RideDuringBattle final : public Component {
    void onFrame() override;
};

/// Passes the player's sensitivity setting to the look on its object, for the looks that do not ask for it.
class SensitivityRelay final : public Component {
    void onFrame() override;

    float relayed_ = 0;
};

/// Makes the third-person figure do what its rig does: face the aim, duck, fire and reload. It also keeps the rig
/// firing the gun that is in the figure's hands.
class FigureDriver final : public Component {
public:
    Ref<TouchLook> look;
    Ref<SceneObject> waist;
    std::vector<Ref<WeaponLauncher>> launchers; ///< By gun id.

private:
    void onFrame() override;

    float lastVolley_ = 0;
    bool wasReloading_ = false;
};

} // namespace redoubt
