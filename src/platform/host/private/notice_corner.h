#pragma once

#include <deque>
#include <optional>

#include "platform/host/host.h"
#include "platform/host/private/overlay.h"

namespace redoubt {

/// Slides notices into a corner of the screen, one after another. They take no input.
class NoticeCorner {
public:
    void post(const Notification& notification);
    /// Trouble with the save. It stays longer, and is shown as it stands.
    void postAlarm(std::string text);
    void advance(float seconds);

private:
    struct Notice {
        std::string title, text;
        Color accent;
        bool isAlarm = false;
    };

    void show(const Notice& notice);

    std::deque<Notice> queue_; ///< The first is on show.
    std::optional<Overlay> overlay_;
    Ref<Widget> card_;
    float age_ = 0;
};

} // namespace redoubt
