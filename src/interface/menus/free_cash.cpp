/*
 * Requests a rewarded video and pays the fixed cash reward when it completes.
 */
#include "interface/menus/free_cash.h"

#include "economy/adverts/ads_manager.h"
#include "economy/wallet/store_manager.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "interface/popups/popup_manager.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"

namespace redoubt {

bool requestFreeCashVideo(Component& asker) {
    // True means only that a video was requested; the cash comes later, through the callback,
    // which ignores its argument.
    if (requestVideo(asker, {2, 1}, [](int) { payForVideo(); })) return true;
    hub().uiPopUpManager->NotEnoughText("Video Not Available !!!");
    return false;
}

void payForVideo() {
    logOldLine(" rewarded video complete main menu");
    hub().storeManager->addCash(freeCashReward);
    hub().eventManager->UpdateStoreUI();
    // Drops the facade's reward callback now that this reward is paid.
    if (const Ref<QZAdsManager> ads = hub().adsManager) ads->rewardedVideoCB = nullptr;
    hub().uiPopUpManager->InitAndGetRewardPopup().get<CongratsUIController>()->reward->setText(freeCashReward);
}

} // namespace redoubt
