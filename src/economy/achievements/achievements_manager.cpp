/*
 * Keeps the achievements and advances them as events are reported. `updateAchievement` gathers the
 * goals of the event's type, and each takes one saved step. Saved progress is loaded when the
 * manager comes alive, before its timers can report play time.
 */
#include "economy/achievements/achievements_manager.h"

#include <algorithm>

#include "foundation/game_controller.h"
#include "foundation/old_lines.h"
#include "platform/core/log.h"

namespace redoubt {

AchievementModel::AchievementModel(const QZMap* map) {
    if (map) {
        read(*map);
    } else {
        logWarning("Achievements :: achievementModelDetail :: constructor : achievementModelDetail map is null");
    }
}

std::string AchievementModel::key() const {
    // The id is part of the save: achievement 3 keeps its steps under `AchievementModel3progress`,
    // so a changed id loses touch with them.
    return format("AchievementModel{}", id);
}

void AchievementModel::updateAchievementModel(int eventType) {
    // The type is compared first because `step` changes the save; goals of another type must not
    // reach it.
    if (eventType == type && !step()) logOldLine(" achievement id : {} already Completed", id);
}

void AchievementsManager::onAlive() {
    // A duplicate manager stops here, before it can replace the one in the hub.
    if (!keepFirstCopy()) return;
    hub().achievementManager = *this;
    for (AchievementModel& model : achievementModels) model.initializeModel();
}

void AchievementsManager::onFirstFrame() {
    // The delays are in seconds: 1200 here and 1800 below.
    callAfter(20 * 60, "register20MintsTimeAchievement",
              [this] { updateAchievement(AchievementType::twentyMinutesPlayed); });
    callAfter(30 * 60, "register30MintsTimeAchievement",
              [this] { updateAchievement(AchievementType::thirtyMinutesPlayed); });
}

void AchievementsManager::updateAchievement(int type) {
    const auto models = getAllModelsWithType(type);
    if (models.empty()) logOldLine("QZ :: no achievement found with type {}", type);
    for (AchievementModel* model : models) model->updateAchievementModel(type);
}

// The pointers lead into `achievementModels` and hold only until that vector grows or is replaced.
std::vector<AchievementModel*> AchievementsManager::getAllModelsWithType(int type) {
    std::vector<AchievementModel*> found;
    for (AchievementModel& model : achievementModels) {
        if (model.type == type) found.push_back(&model);
    }
    return found;
}

AchievementModel* AchievementsManager::getModelWithType(int type) {
    const auto found = std::ranges::find(achievementModels, type, &Goal::type);
    return found == achievementModels.end() ? nullptr : &*found;
}

AchievementModel* AchievementsManager::getModelWithId(int id) {
    const auto found = std::ranges::find(achievementModels, id, &Goal::id);
    return found == achievementModels.end() ? nullptr : &*found;
}

} // namespace redoubt
