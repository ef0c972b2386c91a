#pragma once

#include <optional>
#include <vector>

#include "platform/scene/scene_object.h"

// A vehicle's root goes where its path and its aim take it. These give the body below it the motion of a real one.
namespace redoubt {

/// Keeps a ground vehicle's hull on the ground, turns its wheels and raises its dust.
class RunningGear final : public Component {
public:
    Ref<SceneObject> hull;
    std::vector<Ref<SceneObject>> axles;
    Ref<SceneObject> dust;
    float wheelRadius = 0.4f;
    Vec2 footprint{2, 3}; ///< Between the wheels: across and along.
    LayerMask groundLayers = 0;

private:
    void onFrame() override;
    void onMessage(const Message& message) override;

    void steer(Vec3 travel);

    std::optional<Vec3> last_;
    float heading_ = 0;
    Vec3 up_ = worldUp;
};

/// Makes a helicopter's hull bob, and lean the way that it flies.
class Hovering final : public Component {
public:
    Ref<SceneObject> hull;

private:
    void onFrame() override;
    void onMessage(const Message& message) override;

    std::optional<Vec3> last_;
    Vec3 lean_;
};

/// Leaves its parent, to stay as it stands while that turns.
class Foundation final : public Component {
    void onFirstFrame() override { object().setParent(nullptr); }
};

} // namespace redoubt
