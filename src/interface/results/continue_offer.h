#pragma once

#include "platform/scene/scene_object.h"

namespace redoubt {

class Image;
class Text;

/// Offers, for five seconds, to go on with a lost battle for cash or a video.
class RetryUIController final : public Component {
public:
    static constexpr int price = 500;
    /// How the host's video callback reaches the offer.
    static inline PerRun<Ref<RetryUIController>> Instance;

    Ref<Text> detail;
    Ref<Image> timerSprite;
    int retryCount = 0; ///< Each raises the cost by the price.

    void cancel();
    void retryPressed() { ContinueWithCashOrGold(); }
    void ContinueWithCashOrGold();
    void OnWatchVideo();
    /// Counts only while the offer is open.
    void WatchVideoResurrection();
    void ContinueWithVideo();
    void RewardedVideoCallBack(int) { WatchVideoResurrection(); }
    void InstantiateNotEnoughPanel();

private:
    void onActivate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDeactivate() override;
    void resumeBattle();

    float windowActiveTime = 0;
    bool isTimerOn = false;
    Ref<SceneObject> notEnoughWindow_;
};

} // namespace redoubt
