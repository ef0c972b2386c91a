/*
 * Reads the enemy and animal tuning of the catalogue. readModel fills the ModelMeta part that both
 * share; a LevelOrganiserMeta builds up to three LevelEnemiesMeta, whose initialMeta and wavesMeta
 * hold EnemyModelMeta records. With a null map, a constructor here logs a warning and keeps the
 * values set before reading.
 */
#include "foundation/catalogue/model_meta.h"

#include "foundation/catalogue/record_reader.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {

namespace {

/// False when there is no object to read.
bool readModel(ModelMeta& meta, const QZMap* map) {
    if (!map) {
        logWarning("Mission :: Wave :: EnemyModelMeta :: constructor : enemy map is null");
        return false;
    }
    const RecordReader read(*map);
    logOldLine("EnemyModelMeta");
    read("prefabName", meta.prefabName);
    if (read("id", meta.modelMetaId)) logOldLine("id");
    if (read("damage", meta.damage, 1)) logOldLine("damage");
    if (read("speed", meta.speed, 1)) logOldLine(":: Float value speed {}", meta.speed);
    read("attackTime", meta.attackTime, 5);
    read("hitFactor", meta.hitFactor, 1);
    read("health", meta.health, 10);
    return true;
}

} // namespace

// The base and both own fields are zeroed before reading, so a null map leaves health at 0, not at
// the header's 100. The early return also guards the use of *map below.
EnemyModelMeta::EnemyModelMeta(const QZMap* map) : ModelMeta{"", "", 0, 0, 0, 0, 0}, fireRate(0), delayTime(0) {
    if (!readModel(*this, map)) return;
    const RecordReader read(*map);
    if (read("fireRate", fireRate, 2)) logOldLine(":: Float value fireRate {}", fireRate);
    if (read("delayTime", delayTime, 8)) logOldLine(":: Float value delayTime {}", delayTime);
}

// Health and speed are not named here, so they start at the header's 100 and 1. The walking and
// running speeds and the stopping distance keep their initialisers, as nothing here reads them.
AnimalModelMeta::AnimalModelMeta(const QZMap* map)
    : ModelMeta{.modelMetaId = "", .prefabName = "", .damage = 0, .attackTime = 0, .hitFactor = 0} {
    readModel(*this, map);
}

// Assigns the whole record and then puts the own distance back, so a field added later is copied
// without a change here.
void AnimalModelMeta::CopyMeta(const AnimalModelMeta& other) {
    const float ownDistance = stopAtDistanceToPlayer;
    *this = other;
    stopAtDistanceToPlayer = ownDistance;
}

LevelEnemiesMeta::LevelEnemiesMeta(const QZMap* map) {
    if (!map) {
        logWarning(" Qz :: enemy Details null");
        return;
    }
    const RecordReader read(*map);
    read("enemiesCount", enemiesCount, 1);
    read("initialCount", initialCount, 1);
    read("totalWaves", totalWaves, 1);
    read("initialMeta", initialMeta);
    read("wavesMeta", wavesMeta);
    if (map->ContainsProperty("waveGenerationCount")) {
        logOldLine("waveGenerationCountIList {}", map->GetIList("waveGenerationCount").size());
    }
    read.collect("waveGenerationCount", "count", waveGenerationCount, 0);
    read.collect("enemiesInWave", "count", enemiesInWaveArray, 0);
}

LevelOrganiserMeta::LevelOrganiserMeta(const QZMap* map) {
    if (!map) {
        logWarning("Mission :: EnemiesLevelData :: constructor : EnemiesLevelData map is null");
        return;
    }
    const RecordReader read(*map);
    shouldReadMeta = map->GetBoolValueForKey("shouldReadMeta", false);
    read("totalEnemies", totalEnemies, 0);
    for (const auto& [key, group] :
         {std::pair{"soldierEnemies", &soldiersMeta}, {"tankEnemies", &tankEnemies}, {"heliEnemies", &heliEnemies}}) {
        // A key that holds something other than an object passes null: the group then exists, with
        // zero counts and empty lists, after a warning. An absent key leaves the optional empty.
        if (map->ContainsProperty(key)) group->emplace((*map)[key]);
    }
}

} // namespace redoubt
