#pragma once

#include <optional>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/system.h"

namespace redoubt {

/// Walks its object over the scene's `NavMesh` to a destination, facing the way it goes. With no destination, or
/// while disabled, it leaves the object alone.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 14;
    float turnSpeed = 240; ///< Degrees a second.
    float stoppingDistance = 0;
    /// The layers of the ground that the feet are put on. With none they follow the mesh, which is rougher.
    LayerMask groundLayers = 0;

    /// Cheap enough to call every frame. It also undoes `stop`.
    void setDestination(Vec3 destination);
    /// Halts, keeping the path.
    void stop();
    void resetPath();
    bool hasPath() const { return next_ < corners_.size(); }
    Vec3 velocity() const { return velocity_; }

private:
    template <class, Phase>
    friend class MoverSystem;

    void onActivate() override;
    void onDeactivate() override;
    void advance();
    void plan();

    std::optional<Vec3> destination_;
    std::optional<Vec3> plannedFor_;
    std::vector<Vec3> corners_;
    std::size_t next_ = 0;
    bool stopped_ = false;
    Vec3 velocity_;
};

} // namespace redoubt
