#pragma once

#include <string>
#include <vector>

#include "economy/achievements/goal.h"
#include "economy/daily/moment.h"
#include "platform/scene/long_lived.h"

namespace redoubt {

/// The events that daily tasks count.
struct TaskType {
    enum {
        tenMinutesPlayed = 1,
        firstStageWon = 2,
        animalHunted = 3,
        upgradeBought = 4,
        twentyMinutesPlayed = 8,
        stageWon = 9,
    };
};

class TaskModel final : public Goal {
public:
    int dayId = 0;

    TaskModel() = default;
    explicit TaskModel(const QZMap* map);

    void initializeModel(int day);
    void updateTaskModel(int eventType);
    bool isTaskCompleted() const { return isSavedComplete(); }

private:
    std::string key() const override;
};

/// One day of the task calendar.
struct DailyTaskGroup {
    std::vector<TaskModel> dailyTaskModelsList;
    std::string name;
    std::string details;
    int id = 0; ///< The day, from 1.
    int totalTasks = 0;
    int currentTaskCount = 0; ///< Completed tasks, up to the first that is not.
    int rewardType = 0;
    bool isCompleted = false;
    bool isClaimed = false;

    DailyTaskGroup() = default;
    explicit DailyTaskGroup(const QZMap* map);

    void initializeModel();
    /// Steps the first task of a `TaskType`, and tells whether every task is claimed.
    bool updateTask(int type);
    /// Brings the counts and flags up to date, and tells whether every task is claimed.
    bool recount();
};

/// The task calendar. A day gives way to the next once its tasks are all claimed and a whole day has passed.
class DailyTaskManager final : public LongLived<DailyTaskManager> {
public:
    std::vector<DailyTaskGroup> dailyTaskGroupList;
    int currentDayId = 1;
    Moment startedTime;

    // Null when the calendar has no such day.
    DailyTaskGroup* getCurrentDayModel() { return getModelWithId(currentDayId); }
    DailyTaskGroup* getModelWithId(int day);

    /// Steps today's task of a `TaskType`, if there is one.
    void report(int type);
    /// The same, and then moves to the next day if that is due.
    void updateTask(int type);
    /// Moves to the next day if that is due, and tells whether it did.
    bool checkForDay();

private:
    void onAlive() override;
    void checkForTime();
    bool advanceIfDue();
};

} // namespace redoubt
