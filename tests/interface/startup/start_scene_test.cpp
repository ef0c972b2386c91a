/*
 * Takes the start scene from the intro to the menu and checks which catalogue and update files end
 * up in use. A local server plays the network, and plan carries its addresses into the scene that
 * begin builds. Runs share one save, so a test can store something in one run and see in the next
 * whether it was kept. The rule behind most tests is that only a complete, newer document replaces
 * what is there, and a failed fetch still leads to the menu.
 */
#include "content/start/start_scene.h"

#include <thread>

#include "content/game.h"
#include "foundation/catalogue/mission_reader.h"
#include "interface/startup/catalogue_loader.h"
#include "interface/startup/intro.h"
#include "interface/startup/update_checker.h"
#include "platform/audio/audio.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"
#include "support/widget_driver.h"

namespace redoubt {
namespace {

using namespace std::chrono_literals;

// One mission with one marked briefing, so it is easily told from the packaged catalogue with its
// three missions of five stages.
const std::string newerCatalogue = R"({"Version": 999, "Mission1": {"Stages": [{"stageBriefings": "Fetched"}]}})";

class StartSceneTest : public RuntimeTest {
protected:
    // The limits are small so that a stalled answer gives up after 400 milliseconds and 4000 bytes
    // of padding are too many.
    StartSceneTest() { plan.limits = {.time = 400ms, .bytes = 2000}; }

    /// Starts a new run on the same save, and cuts the intro short.
    void begin() {
        restart();
        installGame();
        scenes().add("MainMenuNew", [](Scene&) {});
        openScene([&](Scene& scene) { buildStartScene(scene, plan); });
        const auto intro = findFirst<SplashVideo>();
        // With the intro switched off nothing would move on, so its message is sent by hand to the
        // object it reports to.
        intro->object().setActive(false);
        intro->_CBObject->send("StartSplash");
        step();
    }

    /// Gives the network real time between frames.
    bool waitFor(const std::function<bool()>& condition) {
        // The sleep comes before the condition, so even the first check follows a short real wait.
        return runUntil([&] { return std::this_thread::sleep_for(1ms), condition(); }, 300);
    }

    // Matches both names of the menu scene, "MainMenu" and "MainMenuNew".
    static bool inMenu() { return scenes().active().name().starts_with("MainMenu"); }
    // A missing stage gives an empty text, so a test fails on the comparison instead of on a null
    // pointer.
    static std::string firstBriefing() {
        const Stage* stage = MissionReader::Instance().getStageWithMissionandStageId(1, 1);
        return stage ? stage->stageBriefings : "";
    }
    static size_t missionCount() { return MissionReader::Instance().missionsList.size(); }

    /// The ways in which a fetch of `good` goes wrong, as addresses.
    std::vector<std::string> failingAddresses(const std::string& good) {
        // The cases cover a wrong format, a lost ending, too many bytes, no end in time, an
        // unknown path, a refused connection and another scheme. The oversized answer is the good
        // one plus spaces, so only its length can be the reason to refuse it.
        return {server.serve("/malformed", {"<html>Sign in"}),
                server.serve("/truncated", {good.substr(0, good.size() - 4)}),
                server.serve("/oversized", {good + std::string(4000, ' ')}),
                server.serve("/stalled", {.body = good, .stalls = true}),
                server.url("/absent"),
                "http://127.0.0.1:1/refused",
                "file:///etc/hostname"};
    }

    // Ends on either outcome: the action "next" after a success, or the Refresh button after a
    // failure. The reference belongs to the current run and must not be used after the next begin.
    StartUp& walk() {
        begin();
        StartUp& updates = *findFirst<StartUp>();
        EXPECT_TRUE(waitFor([&] { return updates.action == "next" || isShown("Refresh"); }));
        return updates;
    }

    // Leaves a file with known text and its version number in the preferences, as if an earlier
    // run had fetched it.
    void storeVersion(const std::string& file, int version) {
        ASSERT_TRUE(writeFile(persistentDataPath() + file + ".xml", "old"));
        prefs().setInt(file + "_version", version);
    }

    LoopbackServer server;
    StartPlan plan;
};

TEST_F(StartSceneTest, TheIntroPlaysAndFadesAndThenTheBarLeadsToTheMenu) {
    installGame();
    scenes().add("MainMenuNew", [](Scene&) {});
    scenes().load(0);
    // The intro is still fully opaque at 5.9 seconds and about half faded at 6.7, and the bar must
    // not move before it ends.
    runFor(5.9f);
    const auto intro = findFirst<SplashVideo>();
    const auto loading = findFirst<LoadingGameUI>();
    const auto opacity = intro->object().get<OpacityGroup>();
    EXPECT_EQ(audio().sounding().at(0).name, "intro");
    EXPECT_EQ(opacity->opacity(), 1);
    runFor(0.8f);
    EXPECT_THAT(opacity->opacity(), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.7f)));
    EXPECT_EQ(loading->loadingBar->fill(), 0);

    ASSERT_TRUE(runUntil([&] { return !intro->isActive(); }, 1.5f));
    // The bar fills evenly over screenTime, so half of that time gives a fill near 0.5 and the
    // other half leads to the menu.
    runFor(loading->screenTime / 2);
    EXPECT_NEAR(loading->loadingBar->fill(), 0.5f, 0.1f);
    ASSERT_TRUE(runUntil(inMenu, loading->screenTime / 2 + 0.1f));
    ASSERT_EQ(missionCount(), 3u);
    for (const Mission& mission : MissionReader::Instance().missionsList) EXPECT_EQ(mission.stages.size(), 5u);
    EXPECT_EQ(prefs().getString("Language"), "English");
}

TEST_F(StartSceneTest, OnlyANewerSoundCatalogueReplacesThePackagedOne) {
    auto addresses = failingAddresses(newerCatalogue);
    // An equal version is not newer, so it must not replace the packaged catalogue.
    addresses.push_back(server.serve("/equal", {R"({"Version": 1, "Mission1": {}})"}));
    // The versions are JSON strings that spell infinity, not a number and a huge value, and none
    // may count as newer. Adding 1 to the pointer skips the opening quote in the address.
    for (const char* version : {"\"inf\"", "\"-nan\"", "\"1e300\""}) {
        addresses.push_back(server.serve(format("/version/{}", version + 1),
                                         {format(R"({{"Version": {}, "Mission1": {{}}}})", version)}));
    }
    // Control bytes stand before an otherwise good catalogue, so it must be refused, and the
    // escape byte must not turn up in the log.
    addresses.push_back(server.serve("/raw", {"\x1b]0;\xff\n" + newerCatalogue}));
    for (const std::string& address : addresses) {
        plan.catalogueAddress = address;
        begin();
        ASSERT_TRUE(waitFor(inMenu)) << address;
        EXPECT_EQ(missionCount(), 3u) << address;
        // A refused catalogue must not record its version either, or a later good one could be
        // taken for old.
        EXPECT_FALSE(prefs().has("MissionVersion")) << address;
    }
    EXPECT_FALSE(logged("\x1b")) << "bytes from a server reach the log raw";

    plan.catalogueAddress = server.serve("/newer", {newerCatalogue});
    begin();
    ASSERT_TRUE(waitFor(inMenu));
    EXPECT_EQ(firstBriefing(), "Fetched");
    EXPECT_EQ(prefs().getFloat("MissionVersion"), 999);
}

TEST_F(StartSceneTest, TheLocalSwitchOverridesAFetchAndAnOpenMenuIsNotReloaded) {
    scenes().add("MainMenu", [](Scene& scene) { scene.create("Marker"); });
    scenes().load("MainMenu");
    step();
    const auto marker = findByName("Marker");
    auto& loader = spawn<SplashLoadingManager>();
    // The fetched catalogue is newer but has one mission, so a count of three shows that the
    // packaged one was used.
    loader.checkFromLocalRepo = true;
    loader.IsFileExists(server.serve("/newer", {newerCatalogue}), "txt");
    ASSERT_TRUE(waitFor([] { return missionCount() > 0; }));
    step(2);
    EXPECT_EQ(missionCount(), 3u);
    // The marker would have been destroyed if the open menu had been loaded again.
    EXPECT_TRUE(marker);
}

TEST_F(StartSceneTest, AnUnversionedFileIsFetchedAsTheCatalogueAndAFailureLosesNothing) {
    plan.updateFiles = {"Missions"};
    plan.updateAddresses = {server.serve("/missions", {newerCatalogue})};
    walk();
    EXPECT_EQ(firstBriefing(), "Fetched");

    for (const std::string& address : failingAddresses(newerCatalogue)) {
        plan.updateAddresses = {address};
        walk();
        // After a failure the packaged catalogue is in use, while the file stored by the earlier
        // success stays as it was.
        EXPECT_EQ(missionCount(), 3u) << address;
        EXPECT_EQ(readFile(options.dataFolder / "Missions.txt"), newerCatalogue) << address;
        press("Continue");
        EXPECT_TRUE(runUntil(inMenu, 1)) << address;
    }
}

TEST_F(StartSceneTest, OnlyANewerVersionDocumentIsStored) {
    const std::string five = "<file><version> 5 </version></file>";
    storeVersion("A", 4);
    // B already has version 5, the same as the document, so its file keeps the old text while A
    // moves from 4 to 5. The spaces around the number in the document must not matter.
    storeVersion("B", 5);
    plan.updateFiles = {"A", "B"};
    plan.updateAddresses.assign(2, server.serve("/five", {five}));
    const StartUp& updates = walk();
    EXPECT_EQ(readFile(options.dataFolder / "A.xml"), five);
    EXPECT_EQ(prefs().getInt("A_version"), 5);
    EXPECT_EQ(readFile(options.dataFolder / "B.xml"), "old");
    EXPECT_EQ(updates.progress->text(), "2/2 Downloaded 100%");
    // The bar stands at two thirds after both files, although the text already says 100%.
    EXPECT_FLOAT_EQ(updates.bar->fill(), 2 / 3.f);
}

TEST_F(StartSceneTest, AFailedCheckKeepsTheOldVersionAndRefreshWalksOnceMore) {
    const std::string nine = "<file><version>9</version></file>";
    storeVersion("A", 4);
    plan.updateFiles = {"A"};
    auto addresses = failingAddresses(nine);
    // A version that is not a whole number counts as a failed check.
    addresses.push_back(server.serve("/changing", {"<file><version>9.5</version></file>"}));
    for (const std::string& address : addresses) {
        plan.updateAddresses = {address};
        EXPECT_EQ(walk().progress->text(), "1/1 Check your internet connection!") << address;
        EXPECT_EQ(readFile(options.dataFolder / "A.xml"), "old");
        EXPECT_EQ(prefs().getInt("A_version"), 4);
    }

    // The last address walked was this one, so Refresh asks the same path again and now gets a
    // usable document.
    server.serve("/changing", {nine});
    int walks = 0;
    // Counts only log lines that equal this text exactly, the space at the end included.
    const LogListener listener([&](LogKind, std::string_view line) { walks += line == "started "; });
    StartUp& updates = *findFirst<StartUp>();
    updates.BtnAction();
    // The second press comes while the first walk is under way and must not start another.
    updates.BtnAction();
    ASSERT_TRUE(waitFor([&] { return updates.action == "next"; }));
    EXPECT_EQ(walks, 1);
    EXPECT_EQ(prefs().getInt("A_version"), 9);
    EXPECT_TRUE(isShown("Continue"));
}

} // namespace
} // namespace redoubt
