#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/host/host.h"

namespace redoubt {

class HouseClip;
class NoticeCorner;
class SoundInterlude;

/// What a phone's host application does for the game, done on a desktop.
class DesktopHost final : public Host {
public:
    /// $XDG_DATA_HOME/redoubt/, or its usual place under the home folder.
    static std::filesystem::path dataFolder();
    static bool isWebLink(std::string_view url);

    DesktopHost();
    ~DesktopHost() override;

    /// Runs one frame: the game's, or the rewarded clip's while that holds the game. A battle also stands still
    /// while its window lacks the focus, as it would behind another application on a phone.
    void step(float realSeconds);
    bool holdsGame() const { return clip_ != nullptr; }

    /// Shows a notification now.
    void notify(const Notification& notification);

    void ShowVideoAD(int placement) override;
    void OutGame(int mode) override;
    void schedule(const Notification& notification) override;
    void cancelNotification(int id) override;
    void openLink(std::string_view url) override;

private:
    void stepClip(float realSeconds);
    void awaitFocus(float realSeconds);
    void showDueNotifications();

    std::optional<int> placement_; ///< Of the clip that was asked for or is playing.
    std::unique_ptr<HouseClip> clip_;
    std::unique_ptr<SoundInterlude> absence_; ///< The silence while the player is in another window.
    std::unique_ptr<NoticeCorner> corner_;
    std::optional<std::chrono::sys_seconds> lastLook_;
};

} // namespace redoubt
