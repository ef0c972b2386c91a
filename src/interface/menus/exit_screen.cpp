/*
 * Runs the quit question: its buttons quit, go back to the main menu or open links, and its parts
 * slide in on each activation. Activation may first show an interstitial, then starts the tweens.
 * Deactivation undoes what they moved, using the places recorded when the screen came alive.
 */
#include "interface/menus/exit_screen.h"

#include "economy/adverts/ads_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/host/host.h"
#include "platform/render/picture.h"
#include "platform/scene/runtime.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace redoubt {

void ExitUIController::YesPressed() {
    runtime().quit();
}

void ExitUIController::NoPressed() {
    playButtonClick();
    showMenuScreen(MenuScreen::mainMenu);
    Picture::freeUnused();
}

void ExitUIController::ExitClicked(std::string_view action) {
    if (action == "Cancel")
        showMenuScreen(MenuScreen::mainMenu);
    else if (action == "MoreGames")
        host().openLink("");
    else
        openLinkOf(action);
    playButtonClick();
}

void ExitUIController::PlayAnimation() {
    description->object().get<Text>()->setText("Are you sure, you want to quit!!");
    // The question is revealed by the top bar's tween once that has finished, so its text is set
    // beforehand.
    playTweens(
        *this,
        {tween::moveY(*topBar, -125, 0.6f, Ease::outBounce).then([this] { description->object().setActive(true); }),
         tween::pause(1), tween::moveX(*hotGames, 0, 0.6f, Ease::outBounce),
         tween::moveY(*bottomBtns, 100, 0.8f, Ease::outBounce)});
}

void ExitUIController::onActivate() {
    if (dice().below(0, 3) == 1 && hub().adsManager) hub().adsManager->showInterstitial("Exit");
    PlayAnimation();
}

void ExitUIController::onDeactivate() {
    if (description) description->object().setActive(false);
    // Without this, the next opening would start with the parts already at their end positions.
    restorePlaces();
}

} // namespace redoubt
