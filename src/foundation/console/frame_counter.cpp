#include "foundation/console/frame_counter.h"

#include <cmath>

#include "platform/core/format.h"
#include "platform/scene/clock.h"

namespace redoubt {

void FPS_Calculator::FPS_Update() {
    timeleft -= frameTime();
    accum += timeScale() / frameTime(); // No number while the game is paused.
    ++frames;
    if (timeleft > 0) return;
    fps = accum / frames;
    output = format("FPS: <color={}>{:.1f}</color>", SelectColor(), fps);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

std::string FPS_Calculator::SelectColor() const {
    if (std::isnan(fps)) return "white";
    // The colour goes by the rate as it is shown, so that a steady 30 is not red for a rounding error.
    const float shown = std::round(fps * 10) / 10;
    return shown < 30 ? "red" : shown < 60 ? "yellow" : "lime";
}

} // namespace redoubt
