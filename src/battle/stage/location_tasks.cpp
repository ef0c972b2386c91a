/*
 * Keeps the kills of each location and decides when a location or the whole stage is cleared. The
 * same types hold both the progress and the targets, and clearing compares one with the other.
 * Targets are filled from the stage's records, while progress starts at zero with as many
 * locations, so the two line up entry by entry.
 */
#include "battle/stage/location_tasks.h"

#include <algorithm>
#include <functional>

#include "battle/stage/list_entry.h"
#include "battle/stage/stage_layout.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {

// The first three counters must keep the order of killKind, which is used to index them; humvees
// follow at 3.
SingleLocationTask::SingleLocationTask(const SingleLocationWaveMeta& targets)
    : listOfTask{targets.soldierEnemiesMeta.enemiesCount, targets.tankParams.enemiesCount,
                 targets.HeliParams.enemiesCount, targets.HumveeParams.enemiesCount},
      specialObjectiveTask(targets.objectiveTaskCount) {
    logOldLine("Count {}", listOfTask.size());
}

// Every counter must reach its own target, and a surplus of one kind can't make up for another:
// {5, 2, 0, 1} clears {4, 2, 0, 1} but not {4, 3, 0, 1}.
bool SingleLocationTask::isCleared(const SingleLocationTask& target) const {
    return std::ranges::equal(listOfTask, target.listOfTask, std::greater_equal()) &&
           specialObjectiveTask >= target.specialObjectiveTask;
}

MissionLocationTask::MissionLocationTask(const LocationWavesMeta& stage, bool fromRecords) {
    for (const auto& location : stage.locationsMeta)
        listOfLocations.push_back(fromRecords ? SingleLocationTask(location) : SingleLocationTask());
}

SingleLocationTask* MissionLocationTask::getLocationWithIndex(int number) {
    return entryAt(listOfLocations, number - 1);
}

bool MissionLocationTask::getCurrentLocIsCleared(const MissionLocationTask& targets) const {
    // This object's current location picks the entry on both sides; the one in the targets is not
    // read.
    return listOfLocations.at(currentLocation - 1).isCleared(targets.listOfLocations.at(currentLocation - 1));
}

bool MissionLocationTask::getIsCleared(const MissionLocationTask& targets) const {
    // Lists of different lengths never compare equal, so both must be built from the same stage.
    return std::ranges::equal(listOfLocations, targets.listOfLocations, &SingleLocationTask::isCleared);
}

} // namespace redoubt
