/*
 * Runs the small loaders of the startup code one by one against empty scenes, a local server and a
 * template player. Each is spawned with its fields filled in by a lambda, then given frames or
 * simulated seconds until its effect can be seen.
 */
#include "interface/startup/scene_loaders.h"

#include <thread>

#include "battle/scenery/dressing.h"
#include "interface/startup/intro.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

using SceneLoadersTest = RuntimeTest;

TEST_F(SceneLoadersTest, EachOpensItsScene) {
    for (const char* name : {"MenuPendrath", "GamePlay", "Example"}) scenes().add(name, [](Scene&) {});

    spawn<SplashSceneLoader>();
    // The splash loader waits about two seconds: nothing is open at 1.9, and the scene is there by
    // 2.2.
    runFor(1.9f);
    EXPECT_FALSE(scenes().isOpen("MenuPendrath"));
    runFor(0.3f);
    EXPECT_TRUE(scenes().isOpen("MenuPendrath"));

    const Ref<SceneObject> curtain = createObject("Curtain");
    auto& loader = spawn<SceneLoader>([&](SceneLoader& fresh) { fresh.objsToDelete = {curtain}; });
    runFor(0.5f);
    // This loader adds its scene beside the open one instead of replacing it. It destroys the
    // objects it was given but only switches itself off, so the reference to it stays usable.
    EXPECT_TRUE(scenes().isOpen("GamePlay") && scenes().isOpen("MenuPendrath"));
    EXPECT_FALSE(curtain || loader.isActive());

    spawn<LoadExamples>().LoadExample("Example");
    step();
    EXPECT_EQ(scenes().active().name(), "Example");
}

// The name decides whether a full bar leads anywhere. With this one the bar reaches 1 and the
// loader remains.
TEST_F(SceneLoadersTest, ABarOfAnotherNameFillsAndStays) {
    auto& loading = spawn<LoadingGameUI>([](LoadingGameUI& fresh) {
        fresh.loadingBar = fresh.object().add<Image>();
        fresh.screenName = "Waiting";
    });
    runFor(11);
    EXPECT_EQ(loading.loadingBar->fill(), 1);
}

TEST_F(SceneLoadersTest, ADownloaderStoresItsTextOnce) {
    LoopbackServer server;
    auto& downloader =
        spawn<FileDownloader>([&](FileDownloader& fresh) { fresh.URL = server.serve("/info", {"Hello"}); });
    // The comma operator sleeps a millisecond and then yields the flag, which gives the server
    // real time between simulated frames.
    ASSERT_TRUE(
        runUntil([&] { return std::this_thread::sleep_for(std::chrono::milliseconds(1)), downloader.dwnlded; }, 300));
    // Reads the text and puts a marker in its place. A second store during the next five steps
    // would overwrite the marker.
    EXPECT_EQ(std::exchange(downloader.Info, "Changed"), "Hello");
    step(5);
    EXPECT_EQ(downloader.Info, "Changed");
}

TEST_F(SceneLoadersTest, TheHarnessPlacesAPlayerAndEscapeReloadsWithoutOne) {
    scenes().add("testlevel", [](Scene& scene) { scene.create("Spawn", {3, 0, 4}).setTag("SpawnPoint"); });
    registerTemplate("Prefabs/Players/Player_CT_Mirel", [](SceneObject& body) {
        // A renderer without meshes is enough to give the component a list to work on.
        body.add<SetUpRenderers>().renderers = {body.add<MeshRenderer>(std::span<const MeshData>())};
    });
    spawn<Initializer>();
    spawn<MenuHandler>([](MenuHandler& menu) { menu.filler = menu.object().add<Image>(); }).StartController();
    step(5);
    const auto player = findByName("Player_CT_Mirel");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->position(), Vec3(3, 0, 4));
    EXPECT_EQ(player->layer(), 9);

    pressKey(Key::Escape);
    // The reload runs the scene's function again, which creates only the spawn point, so the
    // player is gone.
    step(5);
    EXPECT_TRUE(findByName("Spawn"));
    EXPECT_FALSE(findByName("Player_CT_Mirel"));
}

} // namespace
} // namespace redoubt
