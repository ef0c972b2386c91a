#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "battle/animals/animal_model.h"
#include "content/economy/economy_data.h"
#include "content/stages/stage_plan.h"
#include "economy/achievements/achievements_manager.h"
#include "economy/daily/daily_task_manager.h"
#include "platform/storage/data_node.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

/// What the shipped stages offer the goals that count them.
struct Chances {
    int missionsWith(int stage) const { return int(std::ranges::count(stagePlans(), stage, &StagePlan::number)); }
    bool anyAnimal(bool huntedOnly) const {
        const DataNode species = DataNode::load("animals");
        return std::ranges::any_of(stagePlans(), [&](const StagePlan& stage) {
            return std::ranges::any_of(stage.animals, [&](const ThingPlan& animal) {
                const auto id = species[animal.kind]["id"].as<std::string>();
                return !huntedOnly || id.starts_with(std::to_string(CommonAnimalModel::huntedSpecies) + "_");
            });
        });
    }
};

/// How many times a goal's event can come in the whole game; empty where it can come without end, as play time and
/// replays can. A goal that names a stage of a mission counts each mission once, as its words promise.
std::optional<int> achievementLimit(int type, const Chances& game) {
    switch (type) {
        case AchievementType::firstStageWon: return game.missionsWith(1);
        case AchievementType::fifthStageWon: return game.missionsWith(5);
        case AchievementType::tenthStageWon: return game.missionsWith(10);
        case AchievementType::animalHunted: return game.anyAnimal(true) ? std::nullopt : std::optional(0);
        case AchievementType::animalHeadShot: return game.anyAnimal(false) ? std::nullopt : std::optional(0);
        default: return {};
    }
}

std::optional<int> taskLimit(int type, const Chances& game) {
    switch (type) {
        case TaskType::firstStageWon: return game.missionsWith(1);
        case TaskType::animalHunted: return game.anyAnimal(true) ? std::nullopt : std::optional(0);
        default: return {};
    }
}

class GoalData : public RuntimeTest {};

TEST_F(GoalData, EveryAchievementAndTaskCanBeCompletedInTheShippedGame) {
    const Chances game;
    for (const AchievementModel& goal : readAchievements()) {
        EXPECT_GT(goal.totalSteps, 0) << goal.name;
        if (const auto limit = achievementLimit(goal.type, game)) {
            EXPECT_LE(goal.totalSteps, *limit)
                << "achievement " << goal.id << ", " << goal.name << ": " << goal.details;
        }
    }
    for (const DailyTaskGroup& day : readTaskCalendar()) {
        for (const TaskModel& task : day.dailyTaskModelsList) {
            EXPECT_GT(task.totalSteps, 0) << task.name;
            if (const auto limit = taskLimit(task.type, game)) {
                EXPECT_LE(task.totalSteps, *limit) << "day " << day.id << ", " << task.name << ": " << task.details;
            }
        }
    }
}

} // namespace
} // namespace redoubt
