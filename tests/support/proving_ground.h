#pragma once

#include "battle/control/game_scene_controller.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "support/physics_test.h"

namespace redoubt {

/// Level ground with the player standing at the origin, in a battle that has no stage: the test brings the enemies
/// and says when the battle starts, is lost and goes on. Kills are counted, but bring no waves and no victory.
class ProvingGround : public RuntimeTest {
protected:
    /// So much that he outlasts any test.
    static constexpr float playerHealth = 10'000;

    ProvingGround();

    /// Makes an enemy as a wave does, with a path through `route` whose every waypoint reports.
    SceneObject& bring(std::string_view templatePath, Vec3 position, const std::vector<Vec3>& route = {});
    /// Has `build` fill a root at that place, and switches it on.
    SceneObject& place(Vec3 position, std::function<void(SceneObject&)> build);

    void startBattle();
    void alert();
    void loseAndContinue();

    float damageTaken() const { return playerHealth - battle->PlayerHealth; }
    const SingleLocationTask& kills() { return battle->missionLocationProgress.getCurrentLocation(); }

    Ref<GameSceneController> battle;
    Ref<SceneObject> player;
};

} // namespace redoubt
