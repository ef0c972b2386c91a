/*
 * Sets up one stage of the battle and tracks the location being fought over. Waking readies the
 * location records, InitEnemies begins the waves that are due and arms the rigs, and
 * SetPlayerPosition puts the player's rig at its start. The current location is a pointer into
 * locationWavesMeta that may be null, so it is tested before use. Moving on to the next location
 * changes only that pointer and its number; starting waves and moving the player are separate
 * calls.
 */
#include "battle/stage/level_organiser.h"

#include "battle/player/rig_movement.h"
#include "battle/player/rig_registry.h"
#include "battle/stage/kill_kind.h"
#include "battle/stage/list_entry.h"
#include "foundation/catalogue/mission.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {

Ref<LevelOrganiser> MissionManager::stage(int mission, int stage) const {
    const auto* organiser = entryAt(missionOrganisersArray, mission - 1);
    // A slot can exist and still hold an empty reference, so both are tested. Mission 2, stage 3
    // reads missionOrganisersArray[1] and then levelsArray[2].
    const auto* level = organiser && *organiser ? entryAt((*organiser)->levelsArray, stage - 1) : nullptr;
    return level ? *level : nullptr;
}

void LevelOrganiser::onAlive() {
    allController = findFirst<AllGameControllers>();
    setTotalMetaCounts();
    // With no locations the pointer stays null, and both SetPlayerPosition and
    // ManageAndGenerateWaves return early.
    if (locationWavesMeta.totalLocations > 0) currentLocationMeta = locationWavesMeta.getCurrentLocationMeta();
}

void LevelOrganiser::setTotalMetaCounts() {
    // Gives each group one clear flag for each entry of wavesMeta. Later tank waves use a position
    // in the flags as an index into those records, so the two sizes must stay equal.
    for (auto& location : locationWavesMeta.locationsMeta) location.InitFillIndexes();
}

void LevelOrganiser::onFirstFrame() {
    levelFailedStrings = {"You Lost. Try to use MediPacks"};
}

void LevelOrganiser::InitEnemies() {
    ManageAndGenerateWaves();
    allController->setInitialMissiles(initialMissilesCount);
    EnableDisableChunks();
}

void LevelOrganiser::EnableDisableChunks() {
    for (const auto& chunk : chunksToDisable) chunk->setActive(false);
    // Enabling comes second, so a chunk named in both lists ends up on.
    for (const auto& chunk : chunksToEnable) chunk->setActive(true);
}

void LevelOrganiser::SetPlayerPosition() {
    if (!currentLocationMeta) return;
    const PlayerLevelMeta& player = currentLocationMeta->playerLevelMeta;
    if (const auto start = player.GetStartPositionOnIndex(0))
        allController->setControllerPosition(*start, controllerId);
    // A rig without this component keeps its start position and gets no path.
    if (const auto rider = allController->getCurrentController()->object().get<PlayerMovementAnimationController>())
        rider->setPath(player.GetPathOnIndex(0));
}

void LevelOrganiser::UpdateCurrentLocation() {
    ++locationWavesMeta.currentLocationId;
    // Looked up again because the number has changed; past the last entry this gives null.
    currentLocationMeta = locationWavesMeta.getCurrentLocationMeta();
}

std::string LevelOrganiser::getRandomfailedString() const {
    return levelFailedStrings.empty() ? "Value Is Null" : dice().pick(levelFailedStrings);
}

void LevelOrganiser::setRandomPlayerPosition(SceneObject& target) {
    const SceneObject& point = *dice().pick(playerSpawningPoints);
    const Vec3 angles = point.localAngles();
    target.setLocalPosition(point.localPosition());
    target.setLocalAngles(angles);
    if (const auto look = findByTag("LookObject")) look->setLocalPosition({0, 0.6f, 0});
    logOldLine("rot ({}, {}, {})", angles.x, angles.y, angles.z);

    // The shorter list sets the limit, so neither is read past its end: five rigs and three
    // positions move rigs 0 to 2.
    const auto rigs = std::min(allController->allControllers.size(), controllerPositions.size());
    for (int id = 0; id < static_cast<int>(rigs); ++id)
        allController->setControllerPosition(*controllerPositions[id], id);
}

void LevelOrganiser::setPosAferTime() {
    if (const auto listener = allController->getCurrentController()->object().get<PlayerEventListener>())
        listener->SetHeliPos(*playerCopterPos);
}

void LevelOrganiser::setMetaFromJson(const Stage* stage) {
    if (!stage) return;
    refLevelOrganiserMeta = stage->levelOrganiserMeta;
    if (!refLevelOrganiserMeta) return logOldLine("LevelOrganiserMeta meta is null");
    logOldLine("LevelOrganiserMeta meta is coming {}", refLevelOrganiserMeta->shouldReadMeta ? "True" : "False");
    // The stage's own messages replace the present ones only if its record asks to be read. The
    // record itself is kept either way.
    if (refLevelOrganiserMeta->shouldReadMeta) levelFailedStrings = stage->levelFailedStrings;
}

// Clears a place's flag so that takeFreePlace can find it free again. The index must lie within
// the group's flags, as at() throws otherwise. Kinds without a case, such as objectives and
// animals, are ignored.
void LevelOrganiser::freeIndex(int index, int enemyKind) {
    if (!currentLocationMeta) return;
    switch (enemyKind) {
        case killKind::soldier: currentLocationMeta->soldierEnemiesMeta.positionFillIndex.at(index) = false; break;
        case killKind::groundVehicle: currentLocationMeta->tankParams.positionFillIndex.at(index) = false; break;
        case killKind::helicopter: currentLocationMeta->HeliParams.positionFillIndex.at(index) = false; break;
    }
}

} // namespace redoubt
