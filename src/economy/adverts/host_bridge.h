#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace redoubt {

/// A scene's link to the host application, in both directions. It stands on an object named `Host::receiverName`.
class Android_Vantor_Ads final : public Component {
public:
    enum Placement { freeCash = 1, revive = 2 };

    static inline PerRun<Ref<Android_Vantor_Ads>> m_Android_Vantor_Ads;
    /// The placement of the next rewarded video.
    static inline PerRun<int> ShiPin_Id;

    int HuiTuiID = 0; ///< The cross-promotion state that the host last reported.

    /// Asks the scene's bridge for a rewarded video.
    static void showVideo(Placement placement);

    void ShiPinShow();
    void HengFuShow();
    void HengFuClose();
    void HuTui();
    void SetHuTui();
    void Quit();

    // The host's callbacks.
    void VideoHandleAds(std::string_view placement);
    void VideoHandleAds1(std::string_view state);

private:
    void onAlive() override;
    void onFirstFrame() override { SetHuTui(); }
    void onFrame() override;
    void onMessage(const Message& message) override;
};

} // namespace redoubt
