/*
 * Gathers points by kind of kill and turns them into a stage's reward. SetScoresAccordingToLevel
 * clears the sums and sets the value of a kill, so it belongs before the kills of a stage.
 * SetScores then adds to the sums, and calculateScores reads them when the reward is due.
 */
#include "battle/control/score_manager.h"

#include <tuple>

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
    // A list that is too short pays 0 for the entry it lacks.
    return bonus ? *bonus : 0;
}

/// Coins, cash and experience from a stage's list, which gives coins and cash in either order and experience third.
std::tuple<int, int, int> rewardOf(const std::vector<int>& bonusList, bool cashFirst) {
    // The flag serves as the index: {5, 100, 20} gives 5 coins and 100 cash, or 100 coins and 5
    // cash with cashFirst. Experience is 20 either way.
    return {bonusAt(bonusList, int(cashFirst)), bonusAt(bonusList, int(!cashFirst)), bonusAt(bonusList, 2)};
}

struct PointsBand {
    int firstStage, lastStage;
    int soldier, tank, helicopter, destruction;
};

constexpr PointsBand pointsBands[] = {{1, 5, 30, 60, 60, 30}, {6, 9, 40, 80, 100, 40}, {10, 12, 60, 90, 110, 40}};
constexpr int soldierPointsPerMission = 14;

} // namespace

void ScoreManager::onAlive() {
    // Only the copy that is kept registers, so the hub does not point to a duplicate.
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

// Later sources replace earlier ones: first coins from points, then the catalogue's list, then the
// designer's. From points alone, a score of 200 and a roll of 40 pay 40 * 200 / 100 = 80 coins,
// rounded down where needed.
void ScoreManager::calculateScores() {
    const int mission = hub().SelectedMission, level = hub().SelectedLevel;
    totalScore = enemyPtsEarned + tankPtsEarned + heliPtsEarned + destructionPtsEarned;
    totalCoinsEarned = dice().whole(30, 44) * totalScore / 100;

    if (const Stage* stage = MissionReader::Instance().getStageWithMissionandStageId(mission, level))
        std::tie(totalCoinsEarned, totalCashEarned, totalXP) = rewardOf(stage->bonusList, false);

    if (!hub().qzGameDataLoader) return;
    // With designer data loaded the score is reported as 0, even if this stage is not found in it.
    totalScore = 0;
    if (const LevelFromInspector* designed = hub().qzGameDataLoader->findLevel(mission, level))
        std::tie(totalCoinsEarned, totalCashEarned, totalXP) = rewardOf(designed->bonusList, true);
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
    // Must follow the loop, which sets the base value. Stage 7 of mission 3 gives 40 + 14 * 2 = 68
    // a soldier.
    enemyPoints += soldierPointsPerMission * (hub().SelectedMission - 1);
}

int ScoreManager::getPlayerScore() const {
    return prefs().getInt("PlayerScore");
}

} // namespace redoubt
