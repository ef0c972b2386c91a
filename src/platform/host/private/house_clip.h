#pragma once

#include "platform/host/private/overlay.h"
#include "platform/video/video.h"

namespace redoubt {

/// The clip that stands in for a rewarded advert, over the whole screen. Escape or its button leaves it early.
class HouseClip {
public:
    enum class State { playing, watched, skipped };

    HouseClip();

    /// Reads this frame's input itself, since the game's widgets stand still.
    State advance(float seconds);

private:
    bool isSkipPressed() const;

    VideoInterlude interlude_{"house_advert"};
    Overlay overlay_{"House clip"};
    Ref<Image> progress_;
    Ref<Widget> skipButton_;
};

} // namespace redoubt
