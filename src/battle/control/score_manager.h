/*
 * Holds the running sums of a stage beside the totals worked out from them, so the getters give
 * useful values only after calculateScores has run.
 */
#pragma once

#include "platform/scene/long_lived.h"

namespace redoubt {

/// Keeps the points of a run's kills, and works out what a won stage pays.
class ScoreManager final : public LongLived<ScoreManager> {
public:
    // SetScores puts this back to 0 with each kill.
    int totalScore = 0;
    int totalCoinsEarned = 0;
    int totalCashEarned = 0;
    int totalXP = 0;

    // What one kill is worth. These defaults hold until SetScoresAccordingToLevel replaces them.
    int enemyPoints = 50;
    int tankPoints = 150;
    int heliPoints = 150;
    int destructionPoints = 30;

    // Points gathered so far, by kind of kill.
    int enemyPtsEarned = 0;
    int tankPtsEarned = 0;
    int heliPtsEarned = 0;
    int destructionPtsEarned = 0;

    void SetScores(int kind);
    void calculateScores();
    void SetScoresAccordingToLevel();

    int getTotalScore() const { return totalScore; }
    int getTotalCoinsEarned() const { return totalCoinsEarned; }
    int getTotalXp() const { return totalXP; }
    int getPlayerScore() const;
    int setPlayerScore() const { return getPlayerScore(); }

private:
    void onAlive() override;
};

} // namespace redoubt
