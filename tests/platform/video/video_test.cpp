/*
 * Plays video clips and compares decoded pixels, picture revisions and sound with what should be
 * there. One test drives a Video directly by advancing its time, while another runs a VideoPlayer
 * through stepped frames.
 */
#include "platform/video/video.h"

#include "platform/core/error.h"
#include "platform/video/video_player.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using VideoTest = RuntimeTest;

// Reads every seventh value and scales the sum back up to an approximate mean. Seven shares no
// factor with 3 or 4, so the samples pass through each channel of such pixels. Both pictures must
// be the same size and not empty.
double meanDifference(const Picture& a, const Picture& b) {
    const auto first = a.pixels()->read(), second = b.pixels()->read();
    double sum = 0;
    for (size_t i = 0; i < first.size(); i += 7) sum += std::abs(first[i] - second[i]);
    return sum * 7 / first.size();
}

TEST_F(VideoTest, ShowsTheFrameThatIsDueInItsTrueColoursAndKeepsTheLast) {
    const Picture still("menus/key_art"); // The intro's frame at 6.7 s, which never went through the codec.
    Video video("intro");
    ASSERT_EQ(video.picture().size(), still.size());
    EXPECT_GT(meanDifference(video.picture(), still), 40);
    // Goes just past 6.7 s, so that the frame for that moment is surely due.
    video.advance(6.71f);
    EXPECT_LT(meanDifference(video.picture(), still), 2);
    EXPECT_FALSE(video.isFinished());
    video.advance(100);
    EXPECT_TRUE(video.isFinished());
    EXPECT_NEAR(SoundClip::ofVideo("intro").length(), video.length(), 0.2f);
}

TEST_F(VideoTest, APlayerWaitsToBeStartedAndItsSoundReachesTheSpeakers) {
    // The sound output is set before the restart, so that the runtime comes up with it.
    options.sound = SoundOutput::loopback;
    restart();
    auto& player = spawn<VideoPlayer>();
    player.clip = "house_advert";
    player.soundTarget = player.object().add<AudioSource>();
    player.prepare();
    // The revision counts changes to the pixels, so an equal number after five frames shows that
    // preparing alone does not start playback.
    const unsigned firstFrame = player.picture().pixels()->revision;
    step(5);
    EXPECT_EQ(player.picture().pixels()->revision, firstFrame);

    player.play();
    // The sound source is started separately from the picture.
    player.soundTarget->play();
    step(5);
    EXPECT_GT(player.picture().pixels()->revision, firstFrame);
    EXPECT_TRUE(std::ranges::any_of(audio().renderLoopback(0.5f), [](Vec2 sample) { return sample.x > 0.05f; }));
}

TEST_F(VideoTest, AMissingVideoIsNamed) {
    EXPECT_THAT([] { Video("outro"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("outro.ogv")));
}

} // namespace
} // namespace redoubt
