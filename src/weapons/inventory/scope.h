#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// On a scoped gun: hides the gun while the player looks through the scope.
class SniperZoomController final : public Component {
public:
    std::vector<Ref<SceneObject>> objects;

    void ShowAim(bool aiming);
    /// Degrees of further zoom.
    void SetZoomVal(float degrees) { object().sendDown("SetZoomSlider", degrees); }
    void ShowObjects(bool shown);

private:
    void onDeactivate() override { ShowObjects(true); }
    Routine hideBehindScope();
};

} // namespace redoubt
