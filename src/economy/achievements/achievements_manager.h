#pragma once

#include <vector>

#include "economy/achievements/goal.h"
#include "platform/scene/long_lived.h"

namespace redoubt {

/// The events that achievements count.
struct AchievementType {
    enum {
        animalHunted = 1,
        firstStageWon = 2,
        freeSpinUsed = 3,
        twentyMinutesPlayed = 6,
        fifthStageWon = 7,
        thirtyMinutesPlayed = fifthStageWon,
        tenthStageWon = 8,
        animalHeadShot = 9,
    };
};

class AchievementModel final : public Goal {
public:
    AchievementModel() = default;
    explicit AchievementModel(const QZMap* map);

    void initializeModel() { load(); }
    void updateAchievementModel(int eventType);
    bool isAchievementCompleted() const { return isSavedComplete(); }

private:
    std::string key() const override;
};

/// The long-term goals. It reports the play-time events itself; the rest of the game reports the others.
class AchievementsManager final : public LongLived<AchievementsManager> {
public:
    std::vector<AchievementModel> achievementModels;

    /// Advances every achievement of an `AchievementType`.
    void updateAchievement(int type);

    std::vector<AchievementModel*> getAllModelsWithType(int type);
    // The first such achievement, or null.
    AchievementModel* getModelWithType(int type);
    AchievementModel* getModelWithId(int id);

private:
    void onAlive() override;
    void onFirstFrame() override;
};

} // namespace redoubt
