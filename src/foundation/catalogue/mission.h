#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/catalogue/model_meta.h"
#include "platform/core/math.h"

namespace redoubt {

/// An objective that the catalogue lists for a stage.
struct Task {
    int type = 0;
    std::string name;
    int count = 0;
    int currentCount = 0;
    bool isCompleted = false;
    std::string objectives;

    explicit Task(const QZMap* map);

    void copyConstructor(const Task* other);
};

/// A stage of the catalogue. The game uses its briefing and its reward.
struct Stage {
    std::string stageBriefings;
    int stageMode = 0;
    Vec3 playerPos;
    float fpsY = 0;
    float rotationX = 0;
    float stageTime = 0;
    float saveMeTime = 0;
    float timeForWaveGeneration = 0;
    float timeDecreasingFactor = 0;
    int totalEnemies = 0;
    int bonus = 0;
    int bonusCoins = 0;
    int buyPrice = 0;
    int saveMeCost = 0;
    /// Coins, cash and experience; shorter when the catalogue leaves one out.
    std::vector<int> bonusList;
    std::vector<Task> tasks;
    std::vector<std::string> levelFailedStrings;
    std::optional<LevelOrganiserMeta> levelOrganiserMeta;

    explicit Stage(const QZMap* map);
};

struct Mission {
    /// Stages read from a catalogue's mission at most; the game has no more.
    static constexpr std::size_t mostStages = 5;

    std::string missionBriefings;
    int missionBonusPoints = 0;
    int isTimeDependent = 0;
    int totalEnemies = 0;
    Vec3 playerPos;
    float fpsY = 0;
    int missionMode = 0;
    float timeForWaveGeneration = 0;
    float timeDecreasingFactor = 0;
    std::vector<Stage> stages;

    explicit Mission(const QZMap* map);
};

/// The advert id of each screen; -1 means none.
struct AdsParser {
    int MainMenu = -1;
    int LevelSelection = -1;
    int MissionSelection = -1;
    int StoreSelection = -1;
    int LoadingGamePlay = 0;
    int Pause = 0;
    int GameOver = 1;
    int LevelClear = 1;
    int Replay = 0;
    int Next = 0;
    int Exit = 0;
    int Home = 0;

    /// Takes the ids that the object gives, and keeps the rest.
    void set(const QZMap* map);
};

} // namespace redoubt
