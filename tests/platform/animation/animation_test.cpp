/*
 * Plays small hand-made clips on a body with an arm and a leg and reads the pose back as the x of
 * those two nodes. A clip drives one node between two keys, so the expected x is plain arithmetic
 * on the time played. The tests steer either a ClipPlayer, told by name what to play, or an
 * Animator, which picks clips by the parameters of a state machine. The numbers rest on a frame of
 * 1/30 s: 6 steps are 0.2 s.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/model_asset.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

/// Moves a node along x in a straight line.
ClipData slide(std::string name, float length, std::string node, float from, float to) {
    return {
        std::move(name), length, {{.node = std::move(node), .position = {{0, length}, {{from, 0, 0}, {to, 0, 0}}}}}};
}

// "out" and "short" both travel 10 units a second and differ in length and end, while "still" and
// "kick" hold one value. Only "kick" touches the leg, so it can run over an arm clip without
// disturbing it.
const ModelAsset puppet{.name = "puppet",
                        .clips = {slide("out", 1, "arm", 0, 10), slide("still", 1, "arm", -4, -4),
                                  slide("short", 0.7f, "arm", 0, 7), slide("kick", 0.5f, "leg", 3, 3)}};

struct Listener : Component {
    std::vector<std::string> heard;

    void onMessage(const Message& message) override { heard.emplace_back(message.name); }
};

class AnimationTest : public RuntimeTest {
protected:
    // The children must bear the node names used in the clips. They start at x = 0, which is the
    // rest that the tests expect.
    AnimationTest() {
        body.addChild("arm");
        body.addChild("leg");
    }

    ClipPlayer& addPlayer() {
        auto& player = body.add<ClipPlayer>();
        for (const ClipData& clip : puppet.clips) player.add({puppet, clip.name});
        return player;
    }
    float x(const char* node) { return body.findChild(node)->localPosition().x; }

    SceneObject& body = createObject("Body");
    Listener& listener = body.add<Listener>();
};

TEST_F(AnimationTest, AClipFollowsItsSpeedAndGameTimeAndLeavesItsLastPose) {
    ClipPlayer& player = addPlayer();
    player.state("out").speed = 2;
    player.play("out");
    step(6);
    EXPECT_NEAR(x("arm"), 4, 1e-3);

    // Playing a clip that already runs must not rewind it: the arm would then stand at 0 below,
    // not at 4.
    player.play("out");
    setTimeScale(0);
    step(30);
    setTimeScale(1);
    player.state("out").speed = 0;
    step(30);
    EXPECT_NEAR(x("arm"), 4, 1e-3);
    EXPECT_TRUE(player.isPlaying("out"));

    player.state("out").speed = 1;
    step(30);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(x("arm"), 10);
}

TEST_F(AnimationTest, AWaitAsLongAsAClipEndsInTheSameFrame) {
    ClipPlayer& player = addPlayer();
    for (const char* name : {"out", "short", "kick"}) {
        bool waiting = true;
        // 0.11 s is 3.3 frames, so the start falls between two frames. The inner timer is set in
        // the same callback as the clip, and both must then run out in the same step.
        listener.callAfter(0.11f, "begin", [&] {
            player.play(name);
            listener.callAfter(player.state(name).clip.length(), "end", [&] { waiting = false; });
        });
        ASSERT_TRUE(runUntil([&] { return player.isPlaying(); }));
        while (waiting) {
            step();
            ASSERT_EQ(player.isPlaying(), waiting) << name;
        }
    }
}

TEST_F(AnimationTest, AHigherLayerCoversALoopAndHandsBack) {
    ClipPlayer& player = addPlayer();
    player.state("still").wrap = Wrap::loop;
    player.state("short").layer = player.state("kick").layer = 1;
    player.play("still");
    player.play("kick");
    step();
    EXPECT_EQ(x("arm"), -4);
    EXPECT_EQ(x("leg"), 3);

    // "short" shares layer 1 with "kick" and so interrupts it. After 15 steps it is 0.5 s in, at x
    // = 5; after 30 more its 0.7 s are over and the loop below shows again.
    player.play("short");
    step(15);
    EXPECT_NEAR(x("arm"), 5, 1e-3);
    EXPECT_EQ(x("leg"), 0) << "what the interrupted clip moved goes back to rest";
    step(30);
    EXPECT_EQ(x("arm"), -4);
}

TEST_F(AnimationTest, ACrossFadeBlendsAndAQueuedOneWaitsItsTurn) {
    ClipPlayer& player = addPlayer();
    player.play("still");
    // Asking again in each frame must not restart the fade. After 6 frames it is 0.2 s into its
    // 0.4 s, so "still" at -4 and "out" at 2 count half each, which gives -1.
    for (int i = 0; i < 6; ++i) {
        player.crossFade("out", 0.4f);
        step();
    }
    EXPECT_NEAR(x("arm"), (-4 + 2) / 2.f, 1e-3);
    step(7);
    EXPECT_FALSE(player.isPlaying("still"));

    player.crossFadeQueued("kick");
    while (player.isPlaying("out")) {
        ASSERT_FALSE(player.isPlaying("kick"));
        step();
    }
    EXPECT_TRUE(player.isPlaying("kick"));
    body.setActive(false);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(AnimationTest, EventsAreSentOnceForEachPassAndInOrder) {
    const AnimationClip clip(puppet, "out");
    // The event added twice is heard once a pass, and the one added last comes first because it
    // lies at 0. In 2.2 s the loop passes 0 three times and 0.4 twice.
    clip.addEvent(0.4f, "Step");
    clip.addEvent(0.4f, "Step");
    clip.addEvent(0, "Begin");
    ClipPlayer& player = addPlayer();
    player.state(clip).wrap = Wrap::loop;
    player.play(clip);
    runFor(2.2f);
    EXPECT_THAT(listener.heard, testing::ElementsAre("Begin", "Step", "Begin", "Step", "Begin"));
}

TEST_F(AnimationTest, AStateMachineFollowsItsParameters) {
    int entries = 0;
    StateMachine machine;
    machine.loop("still")
        .onEntry([&](Animator&) { ++entries; })
        .to("out", when::set("Go") && !when::equals("Gear", 2), 0);
    machine.loop("out").paced("Speed", 2).to("still", !when::set("Go"));
    machine.once("short").fromAny(when::set("Die")).forGood().to("still", when::played());
    // States added from here on belong to a second layer, which runs beside the first and rests in
    // "calm", where nothing moves the leg.
    machine.beginLayer();
    machine.empty("calm");
    machine.once("kick").fromAny(when::set("Kick"), 0).to("calm", when::played(), 0.1f);
    auto& animator = body.add<Animator>(machine, AnimationSet(puppet));
    step();
    EXPECT_EQ(x("arm"), -4);

    animator.setBool("Go", true);
    animator.setInteger("Gear", 2);
    step();
    EXPECT_EQ(animator.stateName(), "still");

    animator.setInteger("Gear", 1);
    animator.setFloat("Speed", 1);
    animator.setTrigger("Kick");
    // "Speed" is 1 against a pace of 2, so "out" runs at half rate. One step goes to the change of
    // state; the other 12 advance the clip by 0.2 s, to x = 2.
    step(13);
    EXPECT_NEAR(x("arm"), 2, 1e-3);
    EXPECT_EQ(x("leg"), 3);

    animator.setBool("Go", false);
    runFor(1);
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(x("leg"), 0);

    // "short" now plays "out" and so ends at 10 instead of 7. The arm stays there because
    // forGood() outweighs the way back to "still".
    animator.setAnimationSet(AnimationSet(puppet, {{"short", "out"}}));
    animator.setTrigger("Die");
    runFor(2);
    EXPECT_EQ(x("arm"), 10);
}

} // namespace
} // namespace redoubt
