/*
 * Finds the designers' levels by mission and stage number, and publishes the loader on the hub.
 * Numbers count from 1 and lists from 0, so lookups subtract one and leave it to entryAt to turn a
 * number out of range into null.
 */
#include "battle/stage/designer_missions.h"

#include "battle/stage/list_entry.h"
#include "foundation/game_controller.h"

namespace redoubt {

const LevelFromInspector* MissionsFromInspector::GetLevelFromInspector(int stage) const {
    return entryAt(levels, stage - 1);
}

void QzGameDataLoaderInspector::onAlive() {
    // Registers only if keepFirstCopy returns true, so a rejected copy leaves the hub's reference
    // alone.
    if (keepFirstCopy()) hub().qzGameDataLoader = *this;
}

const MissionsFromInspector* QzGameDataLoaderInspector::GetMissionWithIndex(int number) const {
    return entryAt(mission, number - 1);
}

const LevelFromInspector* QzGameDataLoaderInspector::findLevel(int missionNumber, int stage) const {
    const MissionsFromInspector* found = GetMissionWithIndex(missionNumber);
    return found ? found->GetLevelFromInspector(stage) : nullptr;
}

} // namespace redoubt
