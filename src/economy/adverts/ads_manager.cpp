/*
 * Ties a screen's request for a rewarded video to the callback that runs when one completes. The
 * hub's manager holds a single pending callback: `requestVideo` stores it, replacing an earlier
 * one, and `didCompleteRewardedVideo` runs it and clears it.
 */
#include "economy/adverts/ads_manager.h"

#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {

void QZAdsManager::onAlive() {
    if (keepFirstCopy()) hub().adsManager = *this;
}

void QZAdsManager::didCompleteRewardedVideo(int reward) {
    logOldLine("Completed video with reward: {}", reward);
    // A copy runs, because the screens' handlers clear the callback themselves.
    if (const videoCallBack callback = rewardedVideoCB) callback(1);
    rewardedVideoCB = nullptr;
}

bool requestVideo(Component& asker, std::initializer_list<int> networks, std::function<void(int)> watched) {
    const Ref<QZAdsManager> adverts = hub().adsManager;
    if (!adverts) return false;
    // The callback goes in before the networks are tried, so it is in place from the moment a
    // video starts.
    adverts->rewardedVideoCB = [asker = Ref(asker), watched = std::move(watched)](int type) {
        if (asker) watched(type);
    };
    for (const int network : networks) {
        if (adverts->ShowRewardedVideo(network)) return true;
    }
    adverts->rewardedVideoCB = nullptr;
    return false;
}

} // namespace redoubt
