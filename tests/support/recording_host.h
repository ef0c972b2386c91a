#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/format.h"
#include "platform/host/host.h"

namespace redoubt {

/// A host that writes down what it is asked. It must outlive the runtime: `options.host = &host; restart();`.
class RecordingHost final : public Host {
public:
    std::vector<std::string> calls; ///< Such as "ShowVideoAD 1", "OutGame 0" and "openLink https://a.b".
    std::map<int, Notification> notifications;
    bool canShare = false;

    /// The player watches the requested video to its end. False when none was requested.
    bool finishVideo() {
        const auto placement = std::exchange(video_, std::nullopt);
        if (placement) callGame("VideoHandleAds", std::to_string(*placement));
        return placement.has_value();
    }

    void ShowVideoAD(int placement) override {
        video_ = placement;
        calls.push_back(format("ShowVideoAD {}", placement));
    }
    void ShowBanner(int position) override { calls.push_back(format("ShowBanner {}", position)); }
    void SetHuiTui() override { calls.push_back("SetHuiTui"); }
    void SetHuiTuiID() override { calls.push_back("SetHuiTuiID"); }
    void OutGame(int mode) override { calls.push_back(format("OutGame {}", mode)); }
    void schedule(const Notification& notification) override { notifications[notification.id] = notification; }
    void cancelNotification(int id) override { notifications.erase(id); }
    bool hasShareClass() const override { return canShare; }
    void share(std::string_view title, std::string_view subject, std::string_view text) override {
        calls.push_back(format("share {}|{}|{}", title, subject, text));
    }
    void openLink(std::string_view url) override { calls.push_back(format("openLink {}", url)); }

private:
    std::optional<int> video_;
};

/// A first base for a fixture, so that the host outlives its runtime.
struct WithHost {
    RecordingHost host;
};

} // namespace redoubt
