/*
 * Runs the calendar of task days. An event goes from the manager to today's group and on to the
 * first task of its type, which steps itself; the group then recounts its tasks. `updateTask` also
 * checks whether the next day is due, and a repeating timer feeds it the time played. The current
 * day and its start are kept in the preferences, while the group's flags are derived from its
 * tasks.
 */
#include "economy/daily/daily_task_manager.h"

#include <algorithm>

#include "economy/adverts/notifications.h"
#include "foundation/catalogue/record_reader.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

namespace redoubt {

namespace {

using namespace std::chrono_literals;

constexpr const char* dayKey = "DailyTaskDay";
constexpr const char* dayBeganKey = "DailyTaskStartedTime";
constexpr const char* missingMap = "Daily Task :: Task Model :: constructor : Task Model map is null";

// The saved start and the reminder are set together, so that both count from the same day's
// beginning.
void beginDay() {
    Moment::now().save(dayBeganKey);
    remindTomorrow(Constants::DAILYTASK_NOTIFICATION_ID, "Daily Task", "Complete the tasks to get free gifts");
}

} // namespace

TaskModel::TaskModel(const QZMap* map) {
    if (map) {
        read(*map);
    } else {
        logWarning(missingMap);
    }
}

std::string TaskModel::key() const {
    return format("Day{}Task{}", dayId, id);
}

void TaskModel::initializeModel(int day) {
    // `key` is built from `dayId`, so the day is set before loading. Task 2 of day 3 has the key
    // "Day3Task2".
    dayId = day;
    load();
}

void TaskModel::updateTaskModel(int eventType) {
    if (eventType != type) return;
    if (step()) {
        logOldLine(" p : {}", getProgress());
    } else {
        logOldLine("{} already Completed", key());
    }
}

DailyTaskGroup::DailyTaskGroup(const QZMap* map) {
    if (!map) {
        logWarning(missingMap);
        return;
    }
    const RecordReader read(*map);
    read("name", name);
    read("details", details);
    totalTasks = map->GetIntValueForKey("totalTasks", 0);
    rewardType = map->GetIntValueForKey("rewardType", 1);
}

void DailyTaskGroup::initializeModel() {
    // The number of tasks actually listed replaces the total read from the map, since `recount`
    // compares against it.
    totalTasks = static_cast<int>(dailyTaskModelsList.size());
    for (TaskModel& task : dailyTaskModelsList) task.initializeModel(id);
    recount();
}

bool DailyTaskGroup::updateTask(int type) {
    const auto task = std::ranges::find(dailyTaskModelsList, type, &Goal::type);
    if (task == dailyTaskModelsList.end()) {
        logOldLine("QZ :: update model type not exist");
    } else {
        task->updateTaskModel(type);
    }
    return recount();
}

bool DailyTaskGroup::recount() {
    // Counts tasks from the front up to the first that fails the test: done, done, open, done
    // gives 2, not 3. The total is reached only when every task passes, and a day without tasks
    // passes with 0 of 0.
    const auto leading = [this](auto test) {
        return static_cast<int>(std::ranges::find_if_not(dailyTaskModelsList, test) - dailyTaskModelsList.begin());
    };
    currentTaskCount = leading(&Goal::isCompleted);
    isCompleted = totalTasks <= currentTaskCount;
    const int claimed = leading(&Goal::getIsClaimed);
    isClaimed = totalTasks <= claimed;
    logOldLine("claim count {}  status : {}", claimed, isClaimed);
    return isClaimed;
}

void DailyTaskManager::onAlive() {
    if (!keepFirstCopy()) return;
    hub().taskManager = *this;
    checkForDay();
    for (DailyTaskGroup& group : dailyTaskGroupList) group.initializeModel();
    startedTime = Moment::now();
    callRepeating(10, 20, "checkForTime", &DailyTaskManager::checkForTime);
}

DailyTaskGroup* DailyTaskManager::getModelWithId(int day) {
    const auto found = std::ranges::find(dailyTaskGroupList, day, &DailyTaskGroup::id);
    return found == dailyTaskGroupList.end() ? nullptr : &*found;
}

void DailyTaskManager::report(int type) {
    if (DailyTaskGroup* today = getCurrentDayModel()) today->updateTask(type);
}

void DailyTaskManager::updateTask(int type) {
    report(type);
    advanceIfDue();
}

bool DailyTaskManager::checkForDay() {
    currentDayId = prefs().getInt(dayKey, 1);
    // Without a saved start, the wait for the next day counts from now.
    if (!prefs().has(dayBeganKey)) beginDay();
    return advanceIfDue();
}

bool DailyTaskManager::advanceIfDue() {
    DailyTaskGroup* today = getCurrentDayModel();
    // The recount picks up claims made since the last one. The calendar stops at its last day:
    // with seven groups, day 7 never gives way.
    if (!today || !today->recount() || currentDayId >= std::ssize(dailyTaskGroupList)) return false;
    if (!hasDayPassedSince(dayBeganKey)) return false;
    prefs().setInt(dayKey, ++currentDayId);
    // The wait starts afresh with the new day, so one check moves the calendar by at most one day.
    beginDay();
    return true;
}

void DailyTaskManager::checkForTime() {
    const Moment::Ticks played = Moment::now() - startedTime;
    logOldLine("oldDate: {}", startedTime.text());
    logOldLine("Difference: {}", std::chrono::duration<double>(played).count());
    // Time counts from this manager's `onAlive`. At 15 minutes only the first event is reported;
    // from 20 minutes on, each check reports both.
    if (played >= 10min) updateTask(TaskType::tenMinutesPlayed);
    if (played >= 20min) updateTask(TaskType::twentyMinutesPlayed);
}

} // namespace redoubt
