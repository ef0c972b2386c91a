/*
 * Counts things per stage in the preferences. Each access builds its key from the hub's current
 * selection, so SelectedMission and SelectedLevel must still name the stage meant when a counter
 * is read, raised or reset.
 */
#include "foundation/level_statistics.h"

#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

std::string keyOf(std::string_view counter) {
    // A counter named "won" on mission 2, stage 4 is kept under "won2_4".
    return format("{}{}_{}", counter, hub().SelectedMission, hub().SelectedLevel);
}

} // namespace

void UserLevelStatusManager::onAlive() {
    // A copy that is not kept must not replace the first one in the hub.
    if (!keepFirstCopy()) return;
    hub().userLevelStatusManager = *this;
    callAfter(5, "InitializePrefs", &UserLevelStatusManager::InitializePrefs);
}

void UserLevelStatusManager::InitializePrefs() {
    logOldLine("InitializePrefs");
}

int UserLevelStatusManager::count(std::string_view counter) {
    return prefs().getInt(keyOf(counter));
}

void UserLevelStatusManager::increment(std::string_view counter) {
    // The sum stops at the largest int and does not overflow.
    prefs().setInt(keyOf(counter), saturatingAdd(count(counter), 1));
}

void UserLevelStatusManager::ResetContinueLoseStatus() {
    prefs().setInt(keyOf(lostAfterContinue), 0);
}

void UserLevelStatusManager::ShowVideoWithType(int type) const {
    // Without a callback the request is dropped silently.
    if (rewardedVideoCB) rewardedVideoCB(type);
}

} // namespace redoubt
