/*
 * Starts the game in its main menu with a recording host and gives tests short ways to open
 * screens and read the wallet. The host base comes first, so it exists before the runtime and
 * outlives it.
 */
#pragma once

#include "content/game.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/storage/preferences.h"
#include "support/recording_host.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"

namespace redoubt {

/// The real menu scene, opened as after a start of the game.
class EconomyTest : protected WithHost, public RuntimeTest {
protected:
    EconomyTest() {
        // The host has to be in the options before the game is started.
        options.host = &host;
        startGame();
    }

    // Tests call this again to play a later start.
    void startGame() {
        restart();
        installGame();
        scenes().load("MainMenuNew");
        step(4);
    }

    void open(MenuScreen::Id screenId) {
        showMenuScreen(screenId);
        step(2);
    }

    static int shownScreen() { return findFirst<UIScreensHandler>()->screenId; }
    static StoreManager& wallet() { return *hub().storeManager; }
    static int cash() { return wallet().GetTotalCashCount(); }
    static int coins() { return wallet().GetTotalCoinsCount(); }
};

} // namespace redoubt
