/*
 * Lets the player switch music and sound, set the look sensitivity and go back to the main menu.
 * Each switch stores its new state first and then redraws both pictures from the stored state, so
 * picture and preference can't drift apart.
 */
#include "interface/menus/settings_screen.h"

#include "economy/adverts/ads_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/hud/sensitivity_slider.h"
#include "interface/menus/screen_switcher.h"
#include "platform/scene/runtime.h"
#include "platform/storage/preferences.h"
#include "platform/ui/slider.h"

namespace redoubt {

void SettingsUIController::SettingBtnsClicked(std::string_view action) {
    if (action != "Back") return;
    playButtonClick();
    showMenuScreen(MenuScreen::mainMenu);
}

void SettingsUIController::MusicClicked() {
    // The stored number runs against intuition: 0 stands for on and 1 for off, so music that is on
    // gets a 1 here.
    Constants::setMusic(Constants::isMusicOn() ? 1 : 0);
    showSwitches();
    const Ref<SoundController> sound = hub().soundController;
    // The switch is stored and redrawn by now, so it works without a sound controller too.
    if (!sound) return;
    if (Constants::isMusicOn())
        sound->PlayMainMenuMusic();
    else
        sound->StopMusic();
}

void SettingsUIController::SoundClicked() {
    Constants::setSound(Constants::isSoundOn() ? 1 : 0);
    showSwitches();
}

void SettingsUIController::sensitivityChanged() {
    storeSensitivity(*sensitivitySlider);
}

void SettingsUIController::onActivate() {
    setLanguage();
    if (dice().below(0, 2) == 1 && hub().adsManager) hub().adsManager->showInterstitial("Exit");
}

void SettingsUIController::setBtns() {
    // A missing preference becomes 0, which is on; a choice made earlier is kept.
    if (!prefs().has("music")) Constants::setMusic(0);
    if (!prefs().has("sound")) Constants::setSound(0);
    showSwitches();
    showSensitivity(*sensitivitySlider);
}

void SettingsUIController::showSwitches() {
    Music->picture = onOffSprite[Constants::isMusicOn() ? 0 : 1];
    Sound->picture = onOffSprite[Constants::isSoundOn() ? 0 : 1];
}

} // namespace redoubt
