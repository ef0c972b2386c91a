#include "interface/startup/battle_loading.h"

#include "economy/adverts/ads_manager.h"
#include "foundation/game_controller.h"
#include "interface/menus/screen_switcher.h"
#include "platform/scene/scenes.h"

namespace redoubt {

void LoadingGamePlay::LoadScene() {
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
