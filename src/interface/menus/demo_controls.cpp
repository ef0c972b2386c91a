/*
 * Handles the input of three small scene helpers: a slider that tilts a model, a frame-time
 * readout and buttons that open panels.
 */
#include "interface/menus/demo_controls.h"

#include "platform/core/format.h"
#include "platform/ui/text.h"

namespace redoubt {

void SliderControl::OnValueChanged(float val) {
    constexpr float degreesAtFull = 18;
    sliderValue = val;
    const Vec3 angles = obj->localAngles();
    // Only the x angle follows the slider, so 0.5 gives 9 degrees.
    obj->setLocalAngles({val * degreesAtFull, angles.y, angles.z});
}

void FPSShow::onFrame() {
    // Moves a tenth of the way to the newest frame time. Starting from 0 at a steady 20 ms, it
    // reads 2.0, then 3.8.
    deltaTime += (frameTime() - deltaTime) * 0.1f;
    textLbl->setText(format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void DemoSceneAnimations::OnButtonClick(std::string_view doAction) {
    if (doAction == "LevelComplete") {
        LevelComplete->setActive(true);
        // Has the panel set itself up again, so that its animation replays.
        LevelComplete->deliver(&Component::onAlive);
    } else if (doAction == "objective") {
        objective->setActive(true);
    } else if (doAction == "gift") {
        gift->setActive(true);
    }
}

} // namespace redoubt
