/*
 * Keeps the player's balances on display and turns the bar's buttons into actions. While active,
 * the bar listens to UIUpdate and rereads the totals from the store manager, which must exist by
 * then. Going back runs through UIScreensHandler, whose setScreen calls showBtnAccordingToScreen
 * on the bar in return.
 */
#include "interface/menus/top_bar.h"

#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/host/host.h"
#include "platform/scene/find.h"
#include "platform/ui/text.h"

namespace redoubt {

void TopBarUiController::ButtonClicks(std::string_view action) {
    if (action == "Back") {
        // The argument is the fallback for screens that BackPressed has no case for, such as
        // settings.
        findFirst<UIScreensHandler>()->BackPressed(MenuScreen::mainMenu);
        playButtonClick();
    } else if (action == "RateUs") {
        playButtonClick();
        host().openLink(Constants::RATE_US_LINK);
    } else if (action == "LeaderBoard" || action == "Achievement") {
        playButtonClick();
    }
}

void TopBarUiController::updateTopBar() {
    updateTotalCoinsText();
    updateTotalCashText();
    updateTotalXpText();
}

void TopBarUiController::updateTotalCoinsText() {
    coinsCount->setText(hub().storeManager->GetTotalCoinsCount());
}

void TopBarUiController::updateTotalCashText() {
    cashCount->setText(hub().storeManager->GetTotalCashCount());
}

void TopBarUiController::updateTotalXpText() {
    xpCount->setText(hub().storeManager->GetTotalXPCount());
}

void TopBarUiController::showBtnAccordingToScreen(int screenId) {
    // The two conditions are opposites, so one of the two buttons shows on any screen.
    ShowBackBtn(screenId != MenuScreen::mainMenu);
    ShowExitBtn(screenId == MenuScreen::mainMenu);
}

void TopBarUiController::onActivate() {
    EventManager::UIUpdate.subscribe(*this, &TopBarUiController::updateTopBar);
}

void TopBarUiController::onFirstFrame() {
    // Another screen may have been opened in this same frame, and needs its way back.
    const auto switcher = findFirst<UIScreensHandler>();
    ShowBackBtn(switcher && switcher->screenId != MenuScreen::mainMenu);
    updateTopBar();
}

void TopBarUiController::onDeactivate() {
    // Must name the same object and method as the subscription in onActivate, so that an inactive
    // bar gets no more updates.
    EventManager::UIUpdate.unsubscribe(*this, &TopBarUiController::updateTopBar);
}

} // namespace redoubt
