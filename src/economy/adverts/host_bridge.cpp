/*
 * Carries advert requests from the game to the host and brings the host's answers back. A request
 * stores its placement in a static and goes out through the one registered bridge. The answer
 * arrives later as a message, which `onMessage` matches by name to a handler that acts on the
 * placement or state.
 */
#include "economy/adverts/host_bridge.h"

#include "economy/wallet/store_manager.h"
#include "foundation/old_lines.h"
#include "interface/menus/free_cash.h"
#include "interface/menus/main_menu.h"
#include "interface/results/continue_offer.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/input/input.h"

namespace redoubt {

void Android_Vantor_Ads::onAlive() {
    // While a bridge is registered, a second one destroys its own object and leaves the
    // registration alone.
    if (m_Android_Vantor_Ads()) return object().destroyNow();
    m_Android_Vantor_Ads() = *this;
}

void Android_Vantor_Ads::onFrame() {
    // Whatever the screen does with the key.
    if (input().keyWentDown(Key::Escape)) host().OutGame(0);
}

void Android_Vantor_Ads::onMessage(const Message& message) {
    message.answer("VideoHandleAds", *this, &Android_Vantor_Ads::VideoHandleAds);
    message.answer("VideoHandleAds1", *this, &Android_Vantor_Ads::VideoHandleAds1);
}

void Android_Vantor_Ads::showVideo(Placement placement) {
    // `ShiPinShow` reads the placement from this static, so it is stored first. A bridge has to be
    // registered by the time of the call.
    ShiPin_Id() = placement;
    m_Android_Vantor_Ads()->ShiPinShow();
}

void Android_Vantor_Ads::ShiPinShow() {
    logOldLine("看视频{}", ShiPin_Id());
    host().ShowVideoAD(ShiPin_Id());
}

void Android_Vantor_Ads::HengFuShow() {
    logOldLine("HengFuShow...........");
    host().ShowBanner(0);
}

void Android_Vantor_Ads::HengFuClose() {
    logOldLine("HengFuClose...........");
}

void Android_Vantor_Ads::HuTui() {
    host().SetHuiTui();
}

void Android_Vantor_Ads::SetHuTui() {
    host().SetHuiTuiID();
}

void Android_Vantor_Ads::Quit() {
    host().OutGame(1);
}

void Android_Vantor_Ads::VideoHandleAds(std::string_view placement) {
    // These strings are the `Placement` values. Free cash goes to the main menu as a button click
    // if the menu exists, and otherwise straight to the wallet; a revival without a retry screen
    // is dropped.
    if (placement == "1" && MainMenuUIController::ins()) {
        MainMenuUIController::ins()->ButtonClick("WatchVideo");
    } else if (placement == "1") {
        StoreManager::ins()->addCash(freeCashReward);
    } else if (placement == "2" && RetryUIController::Instance()) {
        RetryUIController::Instance()->WatchVideoResurrection();
    }
}

void Android_Vantor_Ads::VideoHandleAds1(std::string_view state) {
    // A state other than "0" or "1" leaves the last report in place.
    if (state == "0" || state == "1") HuiTuiID = state == "1";
}

} // namespace redoubt
