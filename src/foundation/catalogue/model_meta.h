#pragma once

#include <optional>
#include <string>
#include <vector>

namespace redoubt {

class QZMap;

/// The tuning that enemies and animals have in common.
struct ModelMeta {
    std::string modelMetaId = "1_2_1"; ///< Kind, type and behaviour.
    std::string prefabName = "Dummy";
    int health = 100;
    float damage = 1;
    float speed = 1;
    float attackTime = 10; ///< Seconds between attacks.
    float hitFactor = 1;
};

struct EnemyModelMeta : ModelMeta {
    float fireRate = 2;
    float delayTime = 4;

    EnemyModelMeta() = default;
    /// What the catalogue's object lacks is 0 or empty, not the default.
    explicit EnemyModelMeta(const QZMap* map);

    void CopyMeta(const EnemyModelMeta& other) { *this = other; }
};

struct AnimalModelMeta : ModelMeta {
    float walkSpeed = 14;
    float runSpeed = 22;
    float stopAtDistanceToPlayer = 23;

    AnimalModelMeta() : ModelMeta{.attackTime = 6} {}
    explicit AnimalModelMeta(const QZMap* map);

    /// Copies everything but `stopAtDistanceToPlayer`.
    void CopyMeta(const AnimalModelMeta& other);
};

/// One kind of enemy in a stage of the catalogue.
struct LevelEnemiesMeta {
    int enemiesCount = 0;
    int totalWaves = 0;
    int initialCount = 0;
    std::vector<EnemyModelMeta> initialMeta;
    std::vector<EnemyModelMeta> wavesMeta;
    std::vector<int> waveGenerationCount;
    std::vector<int> enemiesInWaveArray;

    explicit LevelEnemiesMeta(const QZMap* map);
};

/// The catalogue's view of a stage's enemies. Battles follow the stage files instead.
struct LevelOrganiserMeta {
    int totalEnemies = 0;
    std::optional<LevelEnemiesMeta> soldiersMeta;
    std::optional<LevelEnemiesMeta> tankEnemies;
    std::optional<LevelEnemiesMeta> heliEnemies;
    bool shouldReadMeta = false;

    explicit LevelOrganiserMeta(const QZMap* map);
};

} // namespace redoubt
