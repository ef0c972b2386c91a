#pragma once

#include <string_view>

#include "platform/scene/long_lived.h"

namespace redoubt {

/// Schedules the reminders that call the player back, through the host.
class CustomNotificationManager final : public LongLived<CustomNotificationManager> {
public:
    /// Replaces any pending notification of the same id.
    void setNotificationWithId(int id, int delaySeconds, std::string_view title, std::string_view text, bool repeating);

private:
    void onAlive() override;
    void onFirstFrame() override;
};

/// Announces, a day from now, that a daily reward is ready again.
void remindTomorrow(int id, std::string_view title, std::string_view text);

} // namespace redoubt
