#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace redoubt {

/// A reminder that the host shows when it is due.
struct Notification {
    int id = 0;
    std::chrono::seconds delay{};
    std::string title;
    std::string text;
    /// Comes again after every `delay`. One that does not is delivered on time even while the device idles.
    bool repeats = false;
    Color accent{1};
    bool sound = false;
    bool vibration = false;
    bool lights = false;
    std::string largeIcon;
};

/// The application that the game runs in. Every request returns at once, and this base ignores them all.
class Host {
public:
    /// The scene object that the host's callbacks are sent to.
    static constexpr const char* receiverName = "HostBridge";

    virtual ~Host() = default;

    /// Plays a rewarded video. Only one watched to its end calls back "VideoHandleAds", with the placement.
    virtual void ShowVideoAD(int /*placement*/) {}
    virtual void ShowBanner(int /*position*/) {}
    /// Shows the cross-promotion.
    virtual void SetHuiTui() {}
    /// Asks for the cross-promotion's state, which comes back through "VideoHandleAds1".
    virtual void SetHuiTuiID() {}
    /// 1 leaves the game; 0 tells that the back key was pressed.
    virtual void OutGame(int /*mode*/) {}

    /// Replaces any pending notification of the same id.
    virtual void schedule(const Notification&) {}
    virtual void cancelNotification(int /*id*/) {}

    virtual bool hasShareClass() const { return false; }
    virtual void share(std::string_view /*title*/, std::string_view /*subject*/, std::string_view /*text*/) {}

    virtual void openLink(std::string_view /*url*/) {}

    /// Calls an operation of the game by name. Nothing happens in a scene without a receiver.
    static void callGame(std::string_view operation, std::string argument);
};

/// The current run's host.
Host& host();

} // namespace redoubt
