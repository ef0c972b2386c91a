#pragma once

#include "battle/control/game_scene_controller.h"
#include "content/stages/stage_plan.h"
#include "support/runtime_test.h"

namespace redoubt {

class CommonEnemyBehaviour;

/// The whole game, for tests that fight in the real battle scene.
class BattleTest : public RuntimeTest {
protected:
    BattleTest();

    /// Opens a shipped stage and steps to its briefing, past any intro.
    void openStage(int mission, int stage);
    /// The same for a stage of the test's own, which becomes mission 1, stage 1, in the desert town. `yaml` gives its
    /// locations and anything else; unless it names a rig, the walker stands at [-40, -60] facing up the main street.
    void openStage(const std::string& yaml);
    /// Gives this run a guns file of the test's own in place of data/guns.yaml. Call it before opening a stage.
    static void useGuns(const std::string& yaml);
    /// Closes the briefing and steps until the battle runs.
    void beginBattle();
    /// After a scene change to the battle, steps to its briefing.
    void awaitBriefing();

    static GameSceneController& battle();
    static std::vector<Ref<CommonEnemyBehaviour>> livingEnemies();
    /// Kills as many of the living and steps until that is reported.
    void kill(std::size_t count = 1000);

private:
    std::vector<StagePlan> ownStages_;
};

} // namespace redoubt
