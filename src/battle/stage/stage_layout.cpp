/*
 * Answers questions about a stage's layout: where the player starts, ends and walks, how many
 * enemies a location has, and which location is current. Path, end position and location lookups
 * give null when the list has no such entry. The two enemy counts are stored in the location as
 * well as returned.
 */
#include "battle/stage/stage_layout.h"

#include "battle/stage/list_entry.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/scene/runtime.h"

namespace redoubt {

Ref<SceneObject> PlayerLevelMeta::GetStartPositionOnIndex(int) const {
    // The empty test comes first because a random pick needs at least one entry.
    return startPositions.empty() ? nullptr : dice().pick(startPositions);
}

Ref<SceneObject> PlayerLevelMeta::GetEndPositionOnIndex(int index) const {
    const auto* entry = entryAt(endPositions, index);
    return entry ? *entry : nullptr;
}

Ref<WaypointPath> PlayerLevelMeta::GetPathOnIndex(int index) const {
    const auto* entry = entryAt(path, index);
    return entry ? *entry : nullptr;
}

void SingleLocationWaveMeta::InitFillIndexes() {
    // Calling this again in mid-battle would forget which places are taken.
    for (EnemyLevelMeta* group : {&soldierEnemiesMeta, &tankParams, &HeliParams, &HumveeParams}) group->InitFillIndex();
}

int SingleLocationWaveMeta::GetTotalEnemiesCountInThisLocation() {
    // Overwrites totalCount, which ManageAndGenerateWaves reads as its limit, so calling this also
    // changes when waves stop.
    return totalCount = soldierEnemiesMeta.enemiesCount + tankParams.enemiesCount + HeliParams.enemiesCount +
                        HumveeParams.enemiesCount;
}

int SingleLocationWaveMeta::GetGeneratedEnemiesCountInThisLocation() {
    // Added up afresh on each call, since spawning raises only the groups' own counters.
    return generatedCount = soldierEnemiesMeta.generatedCount + tankParams.generatedCount + HeliParams.generatedCount +
                            HumveeParams.generatedCount;
}

SingleLocationWaveMeta* LocationWavesMeta::getCurrentLocationMeta() {
    // Location 1 is entry 0. The result points into locationsMeta, so adding or removing locations
    // would leave a kept pointer dangling.
    SingleLocationWaveMeta* location = entryAt(locationsMeta, currentLocationId - 1);
    if (!location) logOldLine("Location Waves Meta {} meta is null", currentLocationId);
    return location;
}

} // namespace redoubt
