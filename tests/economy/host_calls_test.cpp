/*
 * Records what the game asks of its host and plays the host's answers back into it. The fixture
 * has already started the menu, so the calls and reminders of that start are in the record unless
 * a test clears them first.
 */
#include "economy/adverts/ads_manager.h"
#include "economy/adverts/host_bridge.h"
#include "economy/adverts/share.h"
#include "economy/economy_test.h"

namespace redoubt {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using HostCalls = EconomyTest;

TEST_F(HostCalls, EachSceneHasOneBridgeThatSpeaksToTheHost) {
    Android_Vantor_Ads& bridge = *Android_Vantor_Ads::m_Android_Vantor_Ads();
    // A second bridge in the same scene must stay silent, or calls would appear twice. The first
    // and last entries of the list come from the two scenes, one for each load.
    instantiate({"Second bridge", [](SceneObject& object) { object.add<Android_Vantor_Ads>(); }});
    pressKey(Key::Escape);
    Android_Vantor_Ads::showVideo(Android_Vantor_Ads::revive);
    bridge.HengFuShow();
    bridge.HengFuClose();
    bridge.HuTui();
    bridge.Quit();
    scenes().load("MainMenu");
    step(2);
    EXPECT_THAT(host.calls, ElementsAre("SetHuiTuiID", "OutGame 0", "ShowVideoAD 2", "ShowBanner 0", "SetHuiTui",
                                        "OutGame 1", "SetHuiTuiID"));
}

TEST_F(HostCalls, OnlyTheFreeCashCallbackPays) {
    // Placement "1" comes twice and pays 500 each time, and the others pay nothing.
    for (const char* placement : {"1", "2", "3", "", "1"}) Host::callGame("VideoHandleAds", placement);
    EXPECT_EQ(cash(), 1000);
    EXPECT_TRUE(isShown("1000"));

    for (const char* state : {"1", "2"}) Host::callGame("VideoHandleAds1", state);
    EXPECT_EQ(Android_Vantor_Ads::m_Android_Vantor_Ads()->HuiTuiID, 1);
}

TEST_F(HostCalls, AVideoOfTheFacadeCompletesOnce) {
    std::vector<int> rewards;
    hub().adsManager->rewardedVideoCB = [&](int type) { rewards.push_back(type); };
    hub().adsManager->didCompleteRewardedVideo(7);
    hub().adsManager->didCompleteRewardedVideo(7);
    // The listener gets 1 and not the 7 passed in, and the repeated completion does not reach it.
    EXPECT_THAT(rewards, ElementsAre(1));
}

TEST_F(HostCalls, RemindersAreScheduledAtTheFirstStartAtEveryStartAndAtEachClaim) {
    auto& pending = host.notifications;
    // The keys are checked before the entries are read, because indexing the map would create a
    // missing one.
    EXPECT_THAT(pending, ElementsAre(testing::Key(3), testing::Key(5), testing::Key(9), testing::Key(10)));
    EXPECT_TRUE(pending[10].repeats && pending[10].delay == 12h);

    pending.clear();
    startGame();
    press("Collect");
    // After the clearing, the new start brings back reminder 9 and the claim adds 2. The others
    // belong to the first start.
    EXPECT_THAT(pending, ElementsAre(testing::Key(2), testing::Key(9)));
    EXPECT_TRUE(!pending[2].repeats && pending[2].delay == 24h && pending[9].delay == 3h);
}

TEST_F(HostCalls, AShareReachesOnlyAHostThatHasAShareClass) {
    host.calls.clear();
    Share& share = spawn<Share>();
    share.CallToShare();
    // The first share left no call, as the host could not share yet.
    host.canShare = true;
    share.CallToShare();
    EXPECT_THAT(host.calls, ElementsAre("share Redoubt|Amazing|"));
}

} // namespace
} // namespace redoubt
