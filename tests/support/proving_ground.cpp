/*
 * Builds a battle by hand around an idle controller, then lets a test play the part of the stage.
 * The constructor fills a scene with the services, the player, the projectile pool and the HUD,
 * and the other methods set the controller's flags and raise the matching events. Each flag is set
 * before its event, so that handlers already see the new state.
 */
#include "support/proving_ground.h"

#include "battle/enemies/destruction_vehicle.h"
#include "battle/enemies/enemy_soldier.h"
#include "battle/player/player_health.h"
#include "battle/player/rig_registry.h"
#include "content/game.h"
#include "content/hud/hud.h"
#include "content/layers.h"
#include "content/projectiles/projectiles.h"
#include "content/services.h"
#include "foundation/event_manager.h"
#include "foundation/game_controller.h"
#include "platform/navigation/path_mover.h"
#include "weapons/launchers/weapon_controller.h"

namespace redoubt {
namespace {

SceneObject& addPlayer(Scene& scene) {
    auto& rigs = scene.create("Rigs").add<AllGameControllers>();
    SceneObject& body = scene.create("Player");
    body.setTag("Player");
    body.setLayer(layers::player);
    body.add<CapsuleCollider>(0.45f, 2.f, Vec3{0, 0.9f, 0});
    body.add<PlayerHealth>();
    auto& rig = body.add<WeaponController>();
    // The aiming point is a child of the body, 1.1 above its feet, and so moves along with the
    // player.
    rig.targetPoint = body.addChild("Chest", {0, 1.1f, 0});
    rigs.allControllers = {rig};
    return body;
}

} // namespace

ProvingGround::ProvingGround() {
    installGame();
    openScene([this](Scene& scene) {
        addServices(scene);
        player = addPlayer(scene);
        scene.create("Pool").add<ObjectPool>().Entries = projectiles::poolEntries();

        // It never comes alive, and so sets no stage up.
        SceneObject& idle = scene.create("Battle");
        // Switched off before the component is added, so that the controller joins an object that
        // is already inactive.
        idle.setActive(false);
        battle = idle.add<GameSceneController>();
        battle->uiController = buildHud(scene).controller;
        // One location has to exist, because `kills` reads the current one.
        battle->missionLocationProgress.listOfLocations.resize(1);
        battle->introInProgress = true;
        battle->PlayerHealth = playerHealth;
        // Code may look the controller up through the static instance or through the hub, so both
        // are given the same one.
        GameSceneController::ins() = hub().gameSceneController = battle;
    });
    // Added after `openScene`, which replaces the open scenes and would take earlier ground with
    // them.
    addGround();
}

SceneObject& ProvingGround::bring(std::string_view templatePath, Vec3 position, const std::vector<Vec3>& route) {
    SceneObject& enemy = instantiate(findTemplate(templatePath), position);
    // The mover is fetched only when there is a route, so a template without one can be brought
    // with an empty route.
    if (!route.empty()) enemy.get<PathMover>()->path = createObject("Path").add<WaypointPath>(route, "reachedAtPoint");
    return enemy;
}

SceneObject& ProvingGround::place(Vec3 position, std::function<void(SceneObject&)> build) {
    return instantiate({"Placed", std::move(build)}, position);
}

void ProvingGround::startBattle() {
    // Gives the enemies brought so far one frame before they are told to move. Those brought after
    // this call are not set going by it.
    step();
    battle->isGameStarted = true;
    hub().eventManager->GameStarted();
    for (const auto& soldier : findAll<EnemySoldier>()) soldier->StartWalking();
    for (const auto& vehicle : findAll<DestructionVehicle>()) vehicle->StartMoving();
}

void ProvingGround::alert() {
    battle->canAlert = true;
    hub().eventManager->BulletFired();
}

void ProvingGround::loseAndContinue() {
    battle->isGameOver = true;
    hub().eventManager->GameOver();
    // Leaves 15 frames between losing and retrying, for whatever reacts to the loss.
    runFor(0.5f);
    battle->isGameOver = false;
    hub().eventManager->GameRetried();
}

} // namespace redoubt
