/*
 * Fills the slider from the stored sensitivity, stores each change, and on Resume calls
 * setSettingsSensitivity on both kinds of look component before passing the click on.
 */
#include "interface/hud/pause_screen.h"

#include "battle/player/touch_look.h"
#include "interface/hud/sensitivity_slider.h"
#include "platform/scene/find.h"

namespace redoubt {

void PauseUI::onFirstFrame() {
    showSensitivity(*sensitivity);
}

void PauseUI::sensitivityChanged() {
    storeSensitivity(*sensitivity);
}

void PauseUI::Resume() {
    for (const auto& look : findAll<MouseLooking>()) look->setSettingsSensitivity();
    for (const auto& look : findAll<MouseLookingTPS>()) look->setSettingsSensitivity();
    UIClicks("Resume");
}

} // namespace redoubt
