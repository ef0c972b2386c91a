#pragma once

#include <chrono>
#include <vector>

#include "platform/host/host.h"

namespace redoubt {

/// The pending notifications, kept by id in the save.
struct SavedNotifications {
    static void put(const Notification& notification, std::chrono::sys_seconds present);
    static void remove(int id);
    /// Those whose time has come. A repeating one moves on to its next time, and the others are forgotten.
    static std::vector<Notification> takeDue(std::chrono::sys_seconds present);
};

} // namespace redoubt
