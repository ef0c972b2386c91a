#pragma once

#include "battle/stage/enemy_meta.h"

namespace redoubt {

struct EnemyLevelMetaPerWave {
    std::vector<EnemyMeta> wavesMeta;
};

/// The enemies of one kind in one location.
struct EnemyLevelMeta {
    /// How many come in all, and so how many must die.
    int enemiesCount = 0;
    /// Tanks draw every wave from this one list.
    std::vector<EnemyMeta> wavesMeta;
    /// Soldiers and helicopters have a list for each wave.
    std::vector<EnemyLevelMetaPerWave> perWaveMeta;
    /// For each wave, the kills of this kind that bring it and the number that it brings.
    std::vector<int> waveGenerationAtCount;
    std::vector<int> enemiesCountInWave;

    int generatedCount = 0;
    int currentWave = 0;
    bool isWaveUnderWay = false;
    /// Which entries of `wavesMeta` a later wave has taken.
    std::vector<bool> positionFillIndex;

    void InitFillIndex() { positionFillIndex.assign(wavesMeta.size(), false); }
};

/// Where the player stands and moves in one location.
struct PlayerLevelMeta {
    std::vector<Ref<SceneObject>> startPositions;
    std::vector<Ref<SceneObject>> endPositions;
    std::vector<Ref<WaypointPath>> path;

    /// Any one of them, whatever the index.
    Ref<SceneObject> GetStartPositionOnIndex(int index) const;
    Ref<SceneObject> GetEndPositionOnIndex(int index) const;
    Ref<WaypointPath> GetPathOnIndex(int index) const;
};

/// One place of a stage, which is cleared before the next one's waves begin.
struct SingleLocationWaveMeta {
    /// No wave begins once more than this many enemies have come.
    int totalCount = 0;
    EnemyLevelMeta soldierEnemiesMeta;
    EnemyLevelMeta tankParams;
    EnemyLevelMeta HeliParams;
    /// Counts toward the target but never spawns; humvees come with the tanks.
    EnemyLevelMeta HumveeParams;
    PlayerLevelMeta playerLevelMeta;
    /// Not 0: clearing this location plays the cut-scene.
    int locationClearedAction = 0;
    int objectiveTaskCount = 0;

    int generatedCount = 0;
    bool isLocationCleared = false;

    void InitFillIndexes();
    int GetTotalEnemiesCountInThisLocation();
    int GetGeneratedEnemiesCountInThisLocation();
    void MarkLocationAsCleared() { isLocationCleared = true; }
};

struct LocationWavesMeta {
    int totalLevelEnemies = 0;
    int totalLocations = 0;
    std::vector<SingleLocationWaveMeta> locationsMeta;
    /// Counted from 1.
    int currentLocationId = 1;

    /// Null past the last location.
    SingleLocationWaveMeta* getCurrentLocationMeta();
};

struct GunItem {
    int gunId = 0;
    int clipSize = 10;
    int totalAmmos = 10;
};

/// The guns that a stage hands out. With none, the player brings those bought in the store.
struct Guns {
    std::vector<GunItem> gunItems;
};

} // namespace redoubt
