#pragma once

#include "content/game.h"
#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "interface/hud/ui_controller.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/battle_test.h"
#include "support/recording_host.h"
#include "support/widget_driver.h"

namespace redoubt {

/// The real battle scene, seen from its display.
class DisplayTest : protected WithHost, public BattleTest {
protected:
    DisplayTest() {
        options.host = &host;
        restart();
        installGame();
    }

    /// A stage whose one soldier stands far off, so that nothing happens unless the test makes it.
    void reachBriefing() {
        openStage(
            "guns: [{gun: pistol, clip: 12, reserve: 24}]\n"
            "airStrike: true\n"
            "locations: [{soldiers: [{units: [{kind: rifleman, at: [60, 60]}]}]}]");
    }

    void startBattle() {
        reachBriefing();
        beginBattle();
        step(2);
    }

    static UIController& display() { return *findFirst<UIController>(); }
    static StoreManager& wallet() { return *hub().storeManager; }
    static void setCash(int cash) { wallet().addCash(cash - wallet().GetTotalCashCount()); }
};

} // namespace redoubt
