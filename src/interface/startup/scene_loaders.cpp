/*
 * Holds small loaders that each follow one piece of background work by looking at it every frame
 * or step. `SceneLoader` and `FileDownloader` begin by themselves, while `Initializer` is started
 * by `MenuHandler` or by the Escape key. The menu reads its progress from the load that
 * `Initializer` keeps in `asyncOp`.
 */
#include "interface/startup/scene_loaders.h"

#include "battle/scenery/dressing.h"
#include "foundation/console/developer_aids.h"
#include "platform/input/input.h"
#include "platform/scene/find.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "platform/ui/image.h"

namespace redoubt {

Routine SceneLoader::load() {
    co_await seconds(0.2f);
    const auto async = scenes().loadInBackground("GamePlay", Scenes::Mode::onTop);
    while (async->progress < 1) co_await nextFrame();
    // The new scene is added on top and removes nothing itself, so the old objects go here, once
    // it is fully loaded. Entries already gone are skipped.
    for (const auto& leftover : objsToDelete)
        if (leftover) leftover->destroy();
    object().setActive(false);
}

void LoadExamples::LoadExample(std::string_view scene) {
    scenes().load(scene);
}

void FileDownloader::onStep() {
    // `dwnlded` makes the copy happen once; `Info` is complete only when it is true.
    if (dwnlded || !myWWW->isDone()) return;
    Info = myWWW->text();
    dwnlded = true;
}

float Initializer::getProgress() const {
    // Reads 0 until the first load begins, and afterwards reports the latest one.
    return asyncOp ? asyncOp->progress : 0;
}

void Initializer::InstantiateMyPlayer() {
    const auto spawnPoints = findAllByTag("SpawnPoint");
    // The level needs at least one object tagged "SpawnPoint", since the pick is dereferenced at
    // once.
    const SceneObject& spawn = *dice().pick(spawnPoints);
    SceneObject& player =
        instantiate(findTemplate("Prefabs/Players/Player_CT_Mirel"), spawn.position(), spawn.rotation());
    Utils1::CLog("* ", "Player has been initialized.\t~Tarnovel", "green");
    player.get<SetUpRenderers>()->SetupRenderer();
}

void Initializer::onFrame() {
    if (input().keyReleased(Key::Escape)) start(loadLevel(false));
}

Routine Initializer::loadLevel(bool placePlayer) {
    asyncOp = scenes().loadInBackground("testlevel");
    Utils1::CLog(">> ", "Loading...\t\t~Tarnovel", "yellow");
    while (!asyncOp->isDone) co_await nextFrame();
    Utils1::CLog("* ", "Level loaded.\t\t~Tarnovel", "green");
    // Spawn points are looked up only after the level is in. The Escape key reloads the level
    // without a player.
    if (placePlayer) InstantiateMyPlayer();
}

void MenuHandler::StartController() {
    Init = findFirst<Initializer>();
    Init->Initialize();
}

void MenuHandler::onFrame() {
    if (input().keyReleased(Key::Escape)) runtime().quit();
    if (Init) filler->setFill(Init->getProgress());
}

} // namespace redoubt
