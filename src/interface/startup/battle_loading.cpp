#include "interface/startup/battle_loading.h"

#include "economy/adverts/ads_manager.h"
#include "foundation/game_controller.h"
#include "interface/menus/screen_switcher.h"
#include "interface/menus/stage_selection.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace redoubt {

void LoadingGamePlay::LoadScene() {
    // The store can be reached without choosing a stage, and the hub may still hold one that was never unlocked.
    GameController& game = hub();
    if (isStageLocked(game.SelectedMission, game.SelectedLevel, game.getUnlockedMissions(), game.getUnlockedLevels())) {
        logInfo("Stage {}-{} is locked: choose another", game.SelectedMission, game.SelectedLevel);
        return showMenuScreen(MenuScreen::stageSelection);
    }
    showMenuScreen(MenuScreen::loading);
    if (const Ref<QZAdsManager> ads = hub().adsManager) {
        ads->showInterstitial("LoadingGamePlay");
        ads->HideBanner("AdMob");
    }
    callAfter(1, "LoadNextScene", &LoadingGamePlay::LoadNextScene);
}

void LoadingGamePlay::LoadNextScene() {
    scenes().load("GamePlayFPSMain");
}

} // namespace redoubt
