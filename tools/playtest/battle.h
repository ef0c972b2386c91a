#pragma once

#include <functional>
#include <string>

#include "playtest/player/conduct.h"

namespace redoubt {

class GameRun;
class Player;

struct BattleResult {
    int mission = 0;
    int stage = 0;
    bool won = false;
    float seconds = 0;
    float health = 0;
    int kills = 0;
    int cash = 0; ///< In the wallet once the stage has paid.
    int errors = 0;

    std::string json() const;
};

/// Goes straight to a stage, whether or not it is unlocked. Throws when there is none.
void openStage(GameRun& run, int mission, int stage);

/// Lets a player fight the battle that is opening, up to its result screen. `watch` runs after every frame, and
/// ends the battle early by returning false.
BattleResult playBattle(GameRun& run, const std::function<bool(const Player&)>& watch = {},
                        Conduct conduct = Conduct::fights);

} // namespace redoubt
