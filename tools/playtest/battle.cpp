/*
 * Drives a simulated player through one stage and gathers the outcome. openStage puts the choice
 * of stage in the hub and loads the battle scene; playBattle then lets the player act and steps
 * the run, frame by frame, until the result screen, the time limit or the watcher ends it.
 * playStage joins the two, adds pictures if a folder is given, and judges the result.
 */
#include "playtest/battle.h"

#include <algorithm>
#include <iostream>
#include <numeric>

#include "battle/control/game_scene_controller.h"
#include "content/stages/stage_plan.h"
#include "economy/wallet/store_manager.h"
#include "foundation/game_controller.h"
#include "platform/core/error.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/interface.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"
#include "playtest/player/player.h"

namespace redoubt {
namespace {

/// Longer than any stage's clock: a battle that is still going by then is stuck.
constexpr float longestBattle = 1200;

// Adds every task count of each location to its special objective's: tasks of 3 and 2 with a
// special count of 1 make 6.
int killsIn(const GameSceneController& battle) {
    int kills = 0;
    for (const auto& location : battle.missionLocationProgress.listOfLocations)
        kills += std::reduce(location.listOfTask.begin(), location.listOfTask.end(), location.specialObjectiveTask);
    return kills;
}

bool showsResult() {
    return pointOfControl("Complete/Menu") || pointOfControl("Failed/Menu");
}

/// Photographs a battle every few seconds, preferring moments at which the player fires.
class Photographer {
public:
    Photographer(GameRun& run, std::filesystem::path stem) : run_(run), stem_(std::move(stem)) {
        std::filesystem::create_directories(stem_.parent_path());
    }

    void watch(const Player& player) {
        constexpr float soonest = 4, latest = 8;
        // A firing player is photographed once 4 seconds have passed since the last picture, any
        // other after 8.
        if (realTime() > last_ + (player.isFiring() ? soonest : latest)) shoot();
    }

    void shoot() {
        last_ = realTime();
        // The time is cut to whole seconds and padded, so a picture at 7.9 seconds ends in
        // "-007s.png".
        writePng(format("{}-{:03}s.png", stem_.string(), int(last_)), run_.capture());
    }

private:
    GameRun& run_;
    std::filesystem::path stem_;
    float last_ = 0;
};

} // namespace

// Seconds keep one decimal and health none: 83.26 and 41.7 are written as 83.3 and 42.
std::string BattleResult::json() const {
    return format(
        R"({{"mission": {}, "stage": {}, "won": {}, "seconds": {:.1f}, "health": {:.0f}, "kills": {}, "cash": {}, )"
        R"("errors": {}}})",
        mission, stage, won, seconds, health, kills, cash, errors);
}

void openStage(GameRun& run, int mission, int stage) {
    const auto isIt = [&](const StagePlan& plan) { return plan.mission == mission && plan.number == stage; };
    if (std::ranges::none_of(stagePlans(), isIt))
        throw FatalError(format("Mission {} has no stage {}", mission, stage));
    // The choice must be in the hub before the battle opens; playBattle also reads it from there
    // to label its result.
    hub().SelectedMission = mission;
    hub().SelectedLevel = stage;
    scenes().load("GamePlayFPSMain");
    run.step();
}

BattleResult playBattle(GameRun& run, const std::function<bool(const Player&)>& watch, Conduct conduct) {
    BattleResult result{hub().SelectedMission, hub().SelectedLevel};
    const int earlierErrors = run.errors();
    // Adding the frame count gives a later battle in the same run a different seed, while a
    // repeated run still gets the same ones.
    Player player(runtime().options().seed + std::uint64_t(frameCount()), conduct);
    const float began = realTime();
    while (true) {
        player.act();
        run.step();
        if (watch && !watch(player)) break;
        if (realTime() > began + longestBattle) {
            logError("The battle never reached its result screen");
            break;
        }

        const auto battle = hub().gameSceneController;
        // Until the scene has its controller there is nothing to read, but the time limit above
        // already counts.
        if (!battle) continue;
        // Only frames of running battle count, so the briefing and the result screen add nothing.
        if (battle->isRunning()) result.seconds += frameTime();
        result.won = battle->isGameCompleted;
        result.health = std::max(battle->PlayerHealth, 0.0f);
        result.kills = killsIn(*battle);
        // A battle that has not started is not running either, so the result screen must be on
        // show as well.
        if (!battle->isRunning() && showsResult()) break;
    }
    result.cash = hub().storeManager->GetTotalCashCount();
    result.errors = run.errors() - earlierErrors;
    return result;
}

bool playStage(int mission, int stage, Conduct conduct, const std::filesystem::path& shotsFolder, std::uint64_t seed) {
    GameRun run(seed);
    openStage(run, mission, stage);

    std::optional<Photographer> photographer;
    if (!shotsFolder.empty()) photographer.emplace(run, shotsFolder / format("{}-{}", mission, stage));
    const auto watch = [&](const Player& player) {
        if (photographer) photographer->watch(player);
        return true;
    };
    BattleResult result = playBattle(run, watch, conduct);
    if (photographer) photographer->shoot();

    // Replaces the count from playBattle with the whole run's, so that errors from opening the
    // stage or taking the last picture count too.
    result.errors = run.errors();
    std::cout << result.json() << std::endl;
    return result.won == (conduct == Conduct::fights) && result.errors == 0;
}

} // namespace redoubt
