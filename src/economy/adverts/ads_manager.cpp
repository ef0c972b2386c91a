#include "economy/adverts/ads_manager.h"

#include "foundation/game_controller.h"
#include "platform/core/log.h"

namespace redoubt {

void QZAdsManager::onAlive() {
    if (keepFirstCopy()) hub().adsManager = *this;
}

void QZAdsManager::didCompleteRewardedVideo(int reward) {
    logInfo("Completed video with reward: {}", reward);
    // A copy runs, because the screens' handlers clear the callback themselves.
    if (const videoCallBack callback = rewardedVideoCB) callback(1);
    rewardedVideoCB = nullptr;
}

} // namespace redoubt
