/*
 * Turns the game's reminders into host notifications with one common look. The kept manager books
 * a single reminder at each start and a repeating one just once, remembered in the preferences.
 * Other code books its day-ahead reminders through `remindTomorrow`, which reaches the manager
 * through the hub.
 */
#include "economy/adverts/notifications.h"

#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/host/host.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

// In seconds, the unit of `delaySeconds`, so that 24 * hour is 86400.
constexpr int hour = 3600;
constexpr const char* standingReminderKey = "Notification1";

} // namespace

void CustomNotificationManager::onAlive() {
    if (!keepFirstCopy()) return;
    hub().customNotificationManager = *this;
    // The fixed id makes each start replace the reminder still pending, so its three hours count
    // from the latest start.
    setNotificationWithId(Constants::QUARTER_NOTIFICATION_ID, 3 * hour, "Champ!!!",
                          "Are you scared to defend country assets.??", false);
}

void CustomNotificationManager::onFirstFrame() {
    if (prefs().getInt(standingReminderKey) != 0) return;
    setNotificationWithId(Constants::ALLTIME_NOTIFICATION_ID, 12 * hour, Constants::GAME_NAME,
                          "Get ready for exciting surprise", true);
    // With this flag saved, later starts leave the repeating reminder alone instead of restarting
    // its twelve hours.
    prefs().setInt(standingReminderKey, 1);
}

void CustomNotificationManager::setNotificationWithId(int id, int delaySeconds, std::string_view title,
                                                      std::string_view text, bool repeating) {
    host().schedule({.id = id,
                     .delay = std::chrono::seconds(delaySeconds),
                     .title = std::string(title),
                     .text = std::string(text),
                     .repeats = repeating,
                     .accent = rgb(0xFF4444),
                     .sound = true,
                     .vibration = true,
                     .lights = true});
}

void remindTomorrow(int id, std::string_view title, std::string_view text) {
    // The manager has to be on the hub before this is called.
    hub().customNotificationManager->setNotificationWithId(id, 24 * hour, title, text, false);
}

} // namespace redoubt
