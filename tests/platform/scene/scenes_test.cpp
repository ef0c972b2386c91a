/*
 * Replaces and stacks scenes built from named probes, and checks which objects stand before and
 * after each load. Loads are only requested; the steps that follow carry them out, so each test
 * steps before it looks.
 */
#include "platform/scene/probe.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using SceneLoading = RuntimeTest;

SceneBuilder probeNamed(const std::string& name) {
    // The name is captured by value because the builder runs after the caller's string may be
    // gone.
    return [name](Scene& scene) { scene.create(name).add<Probe>(); };
}

TEST_F(SceneLoading, EqualRequestsMergeAndEverythingComesAliveBeforeAnyFirstFrame) {
    openScene(probeNamed("old"));
    scenes().addInSteps("menu", {probeNamed("a"), probeNamed("b")});
    scenes().setBuildIndex(1, "menu");
    setTimeScale(0.5f);
    Probe::takeTrace();

    scenes().load("menu");
    // Index 1 stands for the same scene, so both requests end in one load and a comes alive once.
    scenes().load(1);
    step(2);
    EXPECT_THAT(Probe::trace(), ElementsAre("old.frame", "old.deactivate", "old.destroy", "a.alive", "a.activate",
                                            "b.alive", "b.activate", "a.first", "b.first", "a.frame", "b.frame"));
    // One step has passed since the load, at half speed.
    EXPECT_FLOAT_EQ(timeSinceSceneLoad(), frame / 2);
    // The load does not set game time back.
    EXPECT_FLOAT_EQ(now(), 3 * frame);
}

TEST_F(SceneLoading, ASceneOnTopTakesNewObjectsOnceActiveAndLeavesWithTheRest) {
    openScene(probeNamed("battle"));
    scenes().add("town", probeNamed("house"));
    scenes().addAlias("village", "town");
    scenes().loadOnTop("village");
    step();
    scenes().makeActive("village");
    createObject("bullet");
    createObject("wallet").keepAcrossScenes();
    // The house and the bullet; the wallet left the scene when it was kept.
    EXPECT_THAT(scenes().active().roots(), SizeIs(2));
    EXPECT_TRUE(findByName("battle"));

    openScene(probeNamed("menu"));
    EXPECT_FALSE(findByName("battle") || findByName("house") || findByName("bullet"));
    EXPECT_TRUE(findByName("wallet"));
}

TEST_F(SceneLoading, ABackgroundLoadShowsProgressAndNothingElseUntilItIsDone) {
    openScene(probeNamed("old"));
    scenes().addInSteps("big", {probeNamed("a"), probeNamed("b")});
    const auto load = scenes().loadInBackground("big");
    step();
    // One of the two builders has run, but its object stays hidden and the old scene goes on.
    EXPECT_EQ(load->progress, 0.5f);
    EXPECT_TRUE(findByName("old") && !findByName("a"));
    step();
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(!findByName("old") && findByName("a") && findByName("b"));
}

TEST_F(SceneLoading, AnUnknownSceneLogsAnErrorAndStaysPut) {
    openScene(probeNamed("here"));
    scenes().load("nowhere");
    scenes().load(7);
    step();
    // One error for the name and one for the index.
    EXPECT_THAT(takeErrors(), SizeIs(2));
    EXPECT_TRUE(findByName("here"));
}

} // namespace
} // namespace redoubt
