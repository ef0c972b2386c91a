/*
 * Keeps pending notifications as text under one preferences key. Each operation loads the whole
 * map and writes it back after a change, so nothing is held in memory between calls. Loading and
 * saving must agree on the order of the fields.
 */
#include "platform/host/private/saved_notifications.h"

#include <glm/packing.hpp>
#include <iomanip>
#include <map>
#include <sstream>

#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

/// A line for each: id, due time, delay, whether it repeats, accent, title, text.
constexpr const char* savedKey = "HostNotifications";

struct Pending {
    Notification notification;
    sys_seconds due;
};

std::map<int, Pending> load() {
    std::map<int, Pending> all;
    std::istringstream lines(prefs().getString(savedKey));
    Notification read;
    std::int64_t due = 0;
    int delay = 0;
    unsigned accent = 0;
    // Reading ends at the first record that does not parse and keeps those before it.
    // `std::quoted` brings back titles and texts with spaces, quotes or line breaks.
    while (lines >> read.id >> due >> delay >> read.repeats >> accent >> std::quoted(read.title) >>
           std::quoted(read.text)) {
        read.delay = seconds(delay);
        read.accent = glm::unpackUnorm4x8(accent);
        if (due >= 0) all[read.id] = {read, sys_seconds(seconds(due))};
    }
    return all;
}

void save(const std::map<int, Pending>& all) {
    std::ostringstream lines;
    for (const auto& [id, pending] : all) {
        const Notification& each = pending.notification;
        lines << id << ' ' << pending.due.time_since_epoch().count() << ' ' << each.delay.count() << ' ' << each.repeats
              << ' ' << glm::packUnorm4x8(each.accent) << ' ' << std::quoted(each.title) << ' '
              << std::quoted(each.text) << '\n';
    }
    prefs().setString(savedKey, lines.view());
}

} // namespace

void SavedNotifications::put(const Notification& notification, sys_seconds present) {
    auto all = load();
    // An id that is already pending is replaced, with its due time counted afresh.
    all[notification.id] = {notification, present + notification.delay};
    save(all);
}

void SavedNotifications::remove(int id) {
    auto all = load();
    all.erase(id);
    save(all);
}

std::vector<Notification> SavedNotifications::takeDue(sys_seconds present) {
    std::vector<Notification> taken;
    std::map<int, Pending> remaining;
    for (auto [id, pending] : load()) {
        if (pending.due <= present) {
            const Notification& each = taken.emplace_back(pending.notification);
            // A repeat without a positive delay is handed out once, as the step below divides by
            // the delay.
            if (!each.repeats || each.delay <= seconds(0)) continue;
            // Skips missed repeats and lands strictly after the present: due 100, delay 60 and
            // present 250 give 150 / 60 + 1 = 3 steps, so 280.
            pending.due += ((present - pending.due) / each.delay + 1) * each.delay;
        }
        remaining[id] = pending;
    }
    if (!taken.empty()) save(remaining);
    return taken;
}

} // namespace redoubt
