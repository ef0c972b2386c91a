/*
 * Turns the main menu's button actions into screens, scenes, links and rewards, and starts the
 * menu's delayed work. ButtonClick is the central dispatcher: it looks in a table of plain screen
 * changes first, then handles the actions that need more. Activation schedules the rating question
 * and deactivation cancels it, while the first frame starts the advert session and schedules the
 * banner. Free cash arrives by two routes, the action "WatchVideo" or the callback of the advert
 * facade.
 */
#include "interface/menus/main_menu.h"

#include <map>

#include "economy/adverts/ads_manager.h"
#include "economy/adverts/host_bridge.h"
#include "economy/wallet/store_manager.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "foundation/sound_controller.h"
#include "interface/menus/rate_us.h"
#include "interface/menus/screen_switcher.h"
#include "interface/menus/top_bar.h"
#include "interface/startup/battle_loading.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/localisation.h"

namespace redoubt {

void MainMenuUIController::ButtonClick(std::string_view action) {
    static const std::map<std::string_view, MenuScreen::Id> screens{
        {"Settings", MenuScreen::settings},    {"StoreInApp", MenuScreen::store},
        {"DailyTask", MenuScreen::dailyTasks}, {"DailyLogin", MenuScreen::prizeWheel},
        {"Weapon", MenuScreen::weaponShop},    {"WatchVideoOk", MenuScreen::mainMenu}};

    // Actions in the table end here, so a name added to it would hide a branch of the same name
    // below.
    if (const auto screen = screens.find(action); screen != screens.end()) {
        // Set before the store opens; onActivate clears it when this menu becomes active again.
        if (screen->second == MenuScreen::store) hub().shopOpened = true;
        showMenuScreen(screen->second);
        playButtonClick();
    } else if (action == "Play") {
        playButtonClick();
        continueCampaign();
    } else if (action == "Exit") {
        ExitPressed();
        playButtonClick();
    } else if (action == "Store") {
        scenes().load("Store");
        playButtonClick();
    } else if (action == "WatchVideo") {
        // This route pays directly and opens no reward window, unlike payForVideo. The top bar may
        // be absent, so its refresh is guarded.
        StoreManager::ins()->addCash(freeCashReward);
        if (const auto bar = TopBarUiController::ins()) bar->updateTotalCashText();
    }
}

void MainMenuUIController::continueCampaign() {
    // Progress in either count is enough: 1 mission and 2 levels open the stage selection, while 1
    // and 1 load the battle straight away.
    if (hub().getUnlockedMissions() > 1 || hub().getUnlockedLevels() > 1)
        showMenuScreen(MenuScreen::stageSelection);
    else if (loadingGamePlay)
        loadingGamePlay->LoadScene();
}

void MainMenuUIController::Play() {
    showMenuScreen(MenuScreen::missionSelection);
}

void MainMenuUIController::ExitPressed() {
    playButtonClick();
    showMenuScreen(MenuScreen::exit);
}

void MainMenuUIController::SetVideo() {
    Android_Vantor_Ads::showVideo(Android_Vantor_Ads::freeCash);
}

void MainMenuUIController::WatchVideo() {
    // The offer stays open when no video could be requested, so the player can try again.
    if (requestFreeCashVideo(*this)) watchAdPanel->setActive(false);
}

void MainMenuUIController::ratePressed() {
    host().openLink(Constants::RATE_US_LINK);
}

void MainMenuUIController::moreGamesPressed() {
    playButtonClick();
    host().openLink(Constants::MORE_GAMES_LINK);
}

void MainMenuUIController::settingPressed() {
    // Plays this menu's own clip through the audio source on its object, which must therefore have
    // one.
    if (Constants::isSoundOn()) object().get<AudioSource>()->playOneShot(clickClip);
}

void MainMenuUIController::ShowRateUs() {
    // Passing the parent makes the window's parent the one that holds this menu. The controller
    // counts each call and decides whether to open anything.
    if (const Ref<RateUsController> rateUs = hub().rateUsController) rateUs->showWindow(*object().parent());
}

void MainMenuUIController::showBanner() {
    if (const Ref<QZAdsManager> ads = hub().adsManager) ads->ShowBanner("AdMob");
}

void MainMenuUIController::setLanguage() {
    Language = seededLanguage();
    localisation().switchTo(Language);
    showSavedChoice();
}

void MainMenuUIController::onAlive() {
    // Publishes this menu as the current instance, which other code reaches through ins().
    ins() = *this;
    setLanguage();
}

void MainMenuUIController::onActivate() {
    hub().shopOpened = false;
    // The name given here must match the one in onDeactivate, or the call could not be cancelled.
    callAfter(1.5f, "ShowRateUs", &MainMenuUIController::ShowRateUs);
}

// The rating is asked for on the menu: a visit left sooner neither asks over another screen nor counts.
void MainMenuUIController::onDeactivate() {
    cancelCalls("ShowRateUs");
}

void MainMenuUIController::onFirstFrame() {
    setTimeScale(1);
    // onDeactivate cancels only the rating call, not this one.
    callAfter(2, "showBanner", &MainMenuUIController::showBanner);
    if (const Ref<QZAdsManager> ads = hub().adsManager) {
        ads->StartSession();
        ads->LogScreen("MainMenu- ");
    }
    setLanguage();
}

void MainMenuUIController::onFrame() {
    if (!input().keyPressed(Key::S)) return;
    // The S key takes the same path as the Play button, then releases the pointer.
    ButtonClick("Play");
    input().capturePointer(false);
}

} // namespace redoubt
