#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/long_lived.h"

namespace redoubt {

/// Where screens ask for adverts and report their use. No advert network stands behind it, so nothing is shown
/// and no video starts; the videos that pay come from the host, through `Android_Vantor_Ads`.
class QZAdsManager final : public LongLived<QZAdsManager> {
public:
    using videoCallBack = std::function<void(int rewardType)>;

    /// Set by the screen that asks for a video, and cleared by it when none starts.
    videoCallBack rewardedVideoCB;

    void StartSession() {}
    void LogScreen(std::string_view /*screen*/) {}
    void showInterstitial(std::string_view /*screen*/) {}
    void ShowBanner(std::string_view /*banner*/) {}
    void HideBanner(std::string_view /*banner*/) {}

    // Each tells whether a video started.
    bool ShowRewardedVideo(int /*network*/) { return false; }
    bool ShowChartBoostRewarded() { return false; }
    bool ShowRewardedAdMob() { return false; }

    void didCompleteRewardedVideo(int reward);

private:
    void onAlive() override;
};

/// Asks the advert facade for a rewarded video from each network in turn. `watched` is called only while `asker`
/// exists.
bool requestVideo(Component& asker, std::initializer_list<int> networks, std::function<void(int)> watched);

} // namespace redoubt
