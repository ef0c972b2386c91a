#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

class Image;

/// A bar that fills once each time it is shown, and then hides itself.
class GunReloadHandler final : public Component {
public:
    Ref<Image> image;
    float time = 2; ///< Fill gained each second, on top of a fixed step each frame.

    /// Fills the bar in forty even steps that take `time` seconds in all.
    Routine fillInSteps();

private:
    void onActivate() override;
    void onFrame() override;
};

} // namespace redoubt
