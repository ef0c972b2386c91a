/*
 * Checks which sounds are playing, for how long, and how loud they are at each ear. Rules about
 * starting and ending are read from the list of sounding clips and from isPlaying(). Levels need
 * the loopback output, whose samples listen() collects while it steps the game. A last test reads
 * the baked sound files themselves and looks for silence, overload and clicks at the loop point.
 */
#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
#include "platform/audio/private/vorbis_reader.h"
#include "platform/core/error.h"
#include "platform/core/resources.h"
#include "platform/render/camera.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

class AudioTest : public RuntimeTest {
protected:
    // The output is chosen in the options, so these are set before the restart that puts them to
    // use.
    void useLoopback() {
        options.sound = SoundOutput::loopback;
        restart();
    }

    // The source is filled in before it wakes, so playOnAwake starts it with the right clip and
    // loop setting.
    AudioSource& play(const char* name, bool loop = false) {
        return spawn<AudioSource>([&](AudioSource& source) {
            source.clip = SoundClip(name);
            source.loop = loop;
            source.playOnAwake = true;
        });
    }

    /// Steps frames, and returns the level at the left and right speakers meanwhile.
    Vec2 listen(float seconds) {
        // Sums the squares of each channel and returns the root of their mean. `seconds` must be
        // above 0, or there would be no samples to divide by.
        Vec2 energy(0);
        float count = 0;
        for (float time = 0; time < seconds; time += frame) {
            step();
            // The comma keeps both steps in the loop's single statement, so `count` grows once for
            // each left and right pair.
            for (Vec2 sample : audio().renderLoopback(frame)) energy += sample * sample, ++count;
        }
        return glm::sqrt(energy / count);
    }

    static constexpr float silence = 1e-4f;
};

TEST_F(AudioTest, AClipLastsItsLengthOverItsPitchWithOrWithoutADevice) {
    for (SoundOutput output : {SoundOutput::none, SoundOutput::loopback})
        for (float pitch : {0.5f, 1.f, 2.f}) {
            options.sound = output;
            restart();
            // Stopped game time must not hold this clip: its length is measured in frames stepped,
            // so 1 s at pitch 2 takes 15 frames of 1/30 s.
            setTimeScale(0);
            AudioSource& source = play("guns/rifle_reload");
            source.pitch = pitch;
            int frames = 0;
            // The limit of 1000 frames lets the test fail instead of hanging when a sound never
            // ends.
            for (; source.isPlaying() && frames < 1000; ++frames) step();
            EXPECT_EQ(frames, std::ceil(source.clip.length() / pitch / frame));
        }
}

TEST_F(AudioTest, OneShotsSoundTogetherUpToTheSourcesLimitEachAtItsOwnPitch) {
    AudioSource& source = spawn<AudioSource>();
    source.maxOneShots = 3;
    const SoundClip shot("guns/rifle_reload");
    // Of five shots the first two are dropped, which leaves pitches 1, 1 and 2. The last ends
    // after half the clip's length, and the other two sound on.
    for (const float pitch : {1, 1, 1, 1, 2}) source.playOneShot(shot, 1, pitch);
    EXPECT_EQ(audio().sounding().size(), 3u) << "the two oldest made room";
    int frames = 0;
    for (; audio().sounding().size() == 3 && frames < 1000; ++frames) step();
    EXPECT_EQ(frames, std::ceil(shot.length() / 2 / frame)) << "the newest goes at twice the speed";
    EXPECT_EQ(audio().sounding().size(), 2u);
}

TEST_F(AudioTest, WhatEndsASoundAndWhatDoesNot) {
    AudioSource& source = play("vehicles/rotor", true);
    runFor(10);
    source.playOneShot(SoundClip("guns/sniper_fire"), 0.5f);
    source.play();
    ASSERT_EQ(audio().sounding().size(), 2u) << "starting again replaces the clip and leaves one-shots";

    // Giving the source another clip ends the one that was playing but leaves its one-shots.
    // stop() below ends those too.
    source.clip = SoundClip("vehicles/turret");
    EXPECT_EQ(audio().sounding().size(), 1u);
    EXPECT_TRUE(source.isPlaying()) << "the one-shot counts";
    source.stop();
    EXPECT_FALSE(source.isPlaying());

    source.play();
    source.pause();
    EXPECT_FALSE(source.isPlaying());
    source.play();
    // On an inactive object neither play() nor playOneShot() may start anything.
    source.object().setActive(false);
    source.play();
    source.playOneShot(source.clip);
    EXPECT_TRUE(audio().sounding().empty());
}

TEST_F(AudioTest, VolumesMultiplyAndStoppingFallsSilent) {
    useLoopback();
    AudioSource& source = play("guns/minigun_servo", true);
    const float full = listen(1).x;
    ASSERT_GT(full, 0.01f);
    source.volume = 0.5f;
    audio().setMasterVolume(0.5f);
    // Lets the new volumes settle before the level is measured. Half the source's volume times
    // half the master volume leaves a quarter.
    listen(0.1f);
    EXPECT_NEAR(listen(1).x / full, 0.25f, 0.02f);
    source.object().destroy();
    listen(0.4f);
    EXPECT_LT(listen(0.2f).x, silence);
}

TEST_F(AudioTest, DirectionAndDistanceAreHeardFromTheCameraOrTheListener) {
    useLoopback();
    SceneObject& camera = createObject("Camera");
    camera.setTag("MainCamera");
    camera.add<Camera>();
    // The camera now faces +x, so a point towards -z lies on its right.
    camera.setAngles({0, 90, 0});
    const auto hear = [&](Vec3 point) {
        audio().playAt(SoundClip("guns/rifle_fire"), point);
        return listen(1.2f);
    };

    const Vec2 onTheRight = hear({0, 0, -5});
    EXPECT_GT(onTheRight.y, 3 * onTheRight.x);
    EXPECT_LT(hear({0, 0, -60}).y, onTheRight.y / 8);
    // A listener takes over from the camera. It stands at x = 5 and faces +z, so the same point is
    // now on its left.
    spawn<AudioListener>().object().setPosition({5, 0, -5});
    const Vec2 onTheLeft = hear({0, 0, -5});
    EXPECT_GT(onTheLeft.x, 3 * onTheLeft.y);
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndSurvivesALongFrame) {
    useLoopback();
    const AudioSource& wind = play("ambience/desert", true);
    // 0.09 s takes three frames of 1/30 s, the 0.1 s by which `time` grows. Asking for 0.1 could
    // round up to a fourth frame. Running 2 s past the clip's length takes the check over the
    // seam.
    for (float time = 0; time < wind.clip.length() + 2; time += 0.1f) ASSERT_GT(listen(0.09f).x, 0.002f) << time;
    // Draws six seconds of sound with no step in between, as when one frame takes very long. The
    // stream must then recover within the next 0.1 s.
    audio().renderLoopback(6);
    listen(0.1f);
    EXPECT_GT(listen(0.2f).x, 0.002f);
}

TEST_F(AudioTest, PausingHoldsEnginesButNotMusicAndAnInterludeHoldsEverything) {
    useLoopback();
    play("vehicles/rotor", true);
    setTimeScale(0);
    listen(0.1f);
    EXPECT_LT(listen(0.2f).x, silence);

    const AudioSource& music = play("music/intro");
    EXPECT_GT(listen(0.5f).x, 0.01f);
    {
        SoundInterlude interlude(SoundClip("guns/pistol_fire"));
        EXPECT_GT(listen(1).x, 0.01f);
        // The interlude's own clip is over by now, and the music must be held, not merely muted.
        // Had it run on unheard for its whole length, it would no longer be playing after the
        // block.
        EXPECT_LT(listen(music.clip.length()).x, silence);
    }
    EXPECT_TRUE(music.isPlaying());
    EXPECT_GT(listen(0.5f).x, 0.01f);
}

TEST_F(AudioTest, AMissingSoundIsNamed) {
    EXPECT_THAT([] { SoundClip("guns/kazoo"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("guns/kazoo.ogg")));
}

TEST(BakedSounds, NoneClipsIsSilentOrClicksWhereItsEndMeetsItsStart) {
    int checked = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assetPath("sounds"))) {
        if (file.path().extension() != ".ogg") continue;
        VorbisReader reader(file.path());
        const auto samples = reader.read(reader.length() + 1, false);
        // `count` counts single values, with the channels interleaved. Moving by `stride` stays
        // within the first channel.
        const int stride = reader.channels(), count = std::ssize(samples);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max<int>(-lowest, highest), 32'000) << file;
        EXPECT_GT(highest, 300) << file;

        // The step across the seam is no steeper than those around it.
        int steepest = 100;
        for (int i = 0; i < 200 * stride; i += stride)
            steepest = std::max({steepest, std::abs(samples[i + stride] - samples[i]),
                                 std::abs(samples[count - stride - i] - samples[count - 2 * stride - i])});
        EXPECT_LE(std::abs(samples[0] - samples[count - stride]), 2 * steepest) << file;
        ++checked;
    }
    // Without this, an empty sounds folder would pass.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace redoubt
