#include "battle/control/score_manager.h"

#include "battle/stage/designer_missions.h"
#include "battle/stage/kill_kind.h"
#include "battle/stage/list_entry.h"
#include "foundation/catalogue/mission_reader.h"
#include "foundation/game_controller.h"
#include "platform/scene/runtime.h"
#include "platform/storage/preferences.h"

namespace redoubt {
namespace {

int bonusAt(const std::vector<int>& bonusList, int index) {
    const int* bonus = entryAt(bonusList, index);
    return bonus ? *bonus : 0;
}

struct PointsBand {
    int firstStage, lastStage;
    int soldier, tank, helicopter, destruction;
};

constexpr PointsBand pointsBands[] = {{1, 5, 30, 60, 60, 30}, {6, 9, 40, 80, 100, 40}, {10, 12, 60, 90, 110, 40}};
constexpr int soldierPointsPerMission = 14;

} // namespace

void ScoreManager::onAlive() {
    if (keepFirstCopy()) hub().scoreManager = *this;
}

void ScoreManager::SetScores(int kind) {
    totalScore = 0;
    switch (kind) {
        case killKind::soldier: enemyPtsEarned += enemyPoints; break;
        case killKind::groundVehicle: tankPtsEarned += tankPoints; break;
        case killKind::helicopter: heliPtsEarned += heliPoints; break;
    }
}

void ScoreManager::calculateScores() {
    const int mission = hub().SelectedMission, level = hub().SelectedLevel;
    totalScore = enemyPtsEarned + tankPtsEarned + heliPtsEarned + destructionPtsEarned;
    totalCoinsEarned = dice().whole(30, 44) * totalScore / 100;

    if (const Stage* stage = MissionReader::Instance().getStageWithMissionandStageId(mission, level)) {
        totalCoinsEarned = bonusAt(stage->bonusList, 0);
        totalCashEarned = bonusAt(stage->bonusList, 1);
        totalXP = bonusAt(stage->bonusList, 2);
    }

    if (!hub().qzGameDataLoader) return;
    totalScore = 0;
    if (const LevelFromInspector* designed = hub().qzGameDataLoader->findLevel(mission, level)) {
        totalCashEarned = bonusAt(designed->bonusList, 0);
        totalCoinsEarned = bonusAt(designed->bonusList, 1);
        totalXP = bonusAt(designed->bonusList, 2);
    }
}

void ScoreManager::SetScoresAccordingToLevel() {
    totalScore = totalCoinsEarned = enemyPtsEarned = tankPtsEarned = heliPtsEarned = destructionPtsEarned = 0;
    for (const PointsBand& band : pointsBands) {
        if (hub().SelectedLevel < band.firstStage || hub().SelectedLevel > band.lastStage) continue;
        enemyPoints = band.soldier;
        tankPoints = band.tank;
        heliPoints = band.helicopter;
        destructionPoints = band.destruction;
    }
    enemyPoints += soldierPointsPerMission * (hub().SelectedMission - 1);
}

int ScoreManager::getPlayerScore() const {
    return prefs().getInt("PlayerScore");
}

} // namespace redoubt
