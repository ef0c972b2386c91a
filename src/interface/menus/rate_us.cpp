/*
 * Decides when to ask for a rating, and runs the window that asks. The controller counts requests
 * and opens the window at growing intervals. The window slides its parts in, reveals the question
 * and puts everything back when deactivated.
 */
#include "interface/menus/rate_us.h"

#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/menus/screen_switcher.h"
#include "interface/popups/popup_manager.h"
#include "platform/input/input.h"
#include "platform/render/picture.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"

namespace redoubt {

void RateUsController::showWindow(SceneObject& parent) {
    // If showAfter is 2, two calls pass and the third opens the window; the limit is then 3, so
    // the next opening takes four more calls.
    if (++triggerCount <= showAfter) return;
    ++showAfter;
    triggerCount = 0;
    openWindow("RateUsScreen", parent);
}

void RateUsController::onAlive() {
    if (keepFirstCopy()) hub().rateUsController = *this;
}

void RateUsScreen::NoPressed() {
    playButtonClick();
    object().destroyAfter(0.13f);
    Picture::freeUnused();
}

void RateUsScreen::ExitClicked(std::string_view action) {
    playButtonClick();
    if (action == "Cancel")
        showMenuScreen(MenuScreen::mainMenu);
    else
        openLinkOf(action);
}

void RateUsScreen::PlayAnimation() {
    hideQuestion();
    // Runs after the top part has arrived, so the question and the hot games follow it.
    const auto ask = [this] {
        textDesc->setActive(true);
        playTweens(*this, {tween::move(*hotGames, {0, -54}, 0.8f, Ease::outBounce)});
    };
    playTweens(*this,
               {tween::move(*top, {40, -160}, 0.3f).then(ask), tween::move(*bottom, {0, 29}, 1.1f, Ease::inOutBounce)});
}

void RateUsScreen::onFrame() {
    // Escape counts as answering No.
    if (input().keyPressed(Key::Escape)) NoPressed();
}

void RateUsScreen::onDeactivate() {
    restorePlaces();
    if (textDesc && desc) hideQuestion();
}

void RateUsScreen::hideQuestion() {
    textDesc->setActive(false);
    desc->setText("DID YOU LIKE OUR GAME, RATE US !!!");
}

} // namespace redoubt
