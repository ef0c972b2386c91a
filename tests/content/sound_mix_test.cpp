/*
 * Measures how loud the game's sounds are against one another as a listener would hear them. The
 * runtime is started with a loopback output; listen() steps it and collects the rendered samples,
 * and Heard turns them into a loudness or a left-right balance. The tests compare such readings
 * and so guard the levels in the clips and in the code that plays them. Sounds started earlier
 * carry on into later recordings unless they are stopped.
 */
#include <cmath>
#include <numbers>

#include "content/sound_service.h"
#include "foundation/sound_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

/// A filter of two poles and two zeros, its coefficients divided by the first of the poles'.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // The history is part of the filter, so one instance serves one channel and must be given
    // every sample in order.
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The loudness meters' weighting at 44.1 kHz: a 4 dB shelf above 1.5 kHz, then a cut below 38 Hz.
std::pair<Biquad, Biquad> earWeighting() {
    constexpr double rate = Audio::loopbackRate, pi = std::numbers::pi;
    // a is the square root of the shelf's gain: 10^0.1 squared is 10^0.2, about 1.58 in amplitude
    // or 4 dB.
    const double w = 2 * pi * 1'500 / rate, a = std::pow(10.0, 0.1), c = std::cos(w);
    const double root = 2 * std::sqrt(a) * std::sin(w) / std::sqrt(2.0), a0 = (a + 1) - (a - 1) * c + root;
    const Biquad shelf{a * ((a + 1) + (a - 1) * c + root) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
                       a * ((a + 1) + (a - 1) * c - root) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
                       ((a + 1) - (a - 1) * c - root) / a0};
    const double cw = 2 * pi * 38 / rate, alpha = std::sin(cw), cc = std::cos(cw), b0 = 1 + alpha;
    return {shelf, {(1 + cc) / 2 / b0, -(1 + cc) / b0, (1 + cc) / 2 / b0, -2 * cc / b0, (1 - alpha) / b0}};
}

/// What the speakers get, and how loud it is.
struct Heard {
    std::vector<Vec2> samples;

    /// The loudest 400 ms, in LUFS.
    double loudest() const {
        // Left and right get their own filters, as sharing one would mix the two histories.
        auto [leftShelf, leftCut] = earWeighting();
        auto [rightShelf, rightCut] = earWeighting();
        std::vector<double> energy;
        for (const Vec2& sample : samples) {
            const double left = leftCut(leftShelf(sample.x)), right = rightCut(rightShelf(sample.y));
            energy.push_back(left * left + right * right);
        }
        const int window = Audio::loopbackRate * 2 / 5;
        // The tiny floor keeps the logarithm finite: silence reads about -163 LUFS.
        double sum = 0, most = 1e-12;
        for (int i = 0; i < std::ssize(energy); ++i) {
            // A running sum adds the newest energy and drops the one that leaves the window of
            // 17,640 samples. A sound shorter than that is still divided by the whole window, as
            // if silence followed it.
            sum += energy[i] - (i >= window ? energy[i - window] : 0);
            most = std::max(most, sum);
        }
        return -0.691 + 10 * std::log10(most / window);
    }

    /// How much louder the left speaker is than the right, in dB.
    double lean() const {
        // Equal energy gives 0 dB, twice as much on the left about 3. A recording silent on both
        // sides gives NaN, which fails EXPECT_NEAR.
        double left = 0, right = 0;
        for (const Vec2& sample : samples) left += sample.x * sample.x, right += sample.y * sample.y;
        return 10 * std::log10(left / right);
    }
};

class LoopbackTest : public RuntimeTest {
protected:
    LoopbackTest() {
        options.sound = SoundOutput::loopback;
        // The output is chosen in the options, so the runtime is restarted to take it up. This
        // base is constructed before SoundMix's members, which therefore belong to the restarted
        // runtime.
        restart();
    }
};

class SoundMix : public LoopbackTest {
protected:
    Heard listen(float seconds) {
        Heard heard;
        for (float time = 0; time < seconds; time += frame) {
            step();
            // One frame of sound is drawn for each frame stepped, which keeps the game and the
            // recording in time with each other.
            const auto samples = audio().renderLoopback(frame);
            heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    /// The battle music's loudest moment over the whole of its loop.
    double battleMusic() {
        // The music is left playing, so a clip recorded afterwards is heard together with it.
        sound.PlayInGameMusic();
        return listen(sound.inGameBgMusic.length()).loudest();
    }

    SoundController& sound = *instantiate({"Sound", buildSoundService}).get<SoundController>();
    /// Like the battle's own source, which plays at full volume.
    AudioSource& battleSource = spawn<AudioSource>();
};

TEST_F(SoundMix, TheResultClipsStandClearOfTheBattleMusicThatGoesOnUnderThem) {
    constexpr double clear = 4; // LU
    const double music = battleMusic();
    sound.PlayGameOver();
    EXPECT_GT(listen(sound.gameOverClip.length()).loudest(), music + clear) << "defeat";
    const SoundClip victory("music/victory");
    battleSource.playOneShot(victory, 1);
    EXPECT_GT(listen(victory.length()).loudest(), music + clear) << "victory";
}

TEST_F(SoundMix, AnEnemysShotCarriesOverTheMusicAndTheThudOfBeingHitStaysUnderIt) {
    const double music = battleMusic();
    sound.StopMusic();
    // This second is thrown away, so that the end of the music doesn't count towards the first
    // shot.
    listen(1);
    // Readings in LUFS are negative for sounds below full scale, so 0 serves as the starting point
    // for the minimum.
    double quietestShot = 0;
    for (int shot = 0; shot < 4; ++shot) {
        sound.PlayGivenSound(SoundClip("enemies/rifle_fire"));
        quietestShot = std::min(quietestShot, listen(1).loudest());
    }
    EXPECT_GT(quietestShot, music);
    battleSource.playOneShot(SoundClip("player/hit"), 0.7f);
    EXPECT_LT(listen(1).loudest(), quietestShot);
}

TEST_F(SoundMix, EachPlacesAmbienceIsEvenInBothEars) {
    for (const char* ambience : {"ambience/desert", "ambience/highland"}) {
        battleSource.clip = SoundClip(ambience);
        battleSource.play();
        // The whole clip is recorded, so sounds that pass on one side may be balanced by others
        // later in the loop.
        EXPECT_NEAR(listen(battleSource.clip.length()).lean(), 0, 0.5) << ambience;
    }
}

} // namespace
} // namespace redoubt
