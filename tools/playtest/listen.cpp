/*
 * Plays a stage with its sound rendered into memory, writes that sound to a WAV file and prints
 * the result as a line of JSON. The recorder takes one frame of sound for each frame of the game,
 * first during the battle and then while the result screen is up, so sound and game time stay in
 * step.
 */
#include <cstring>
#include <fstream>
#include <iostream>

#include "platform/audio/audio.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "playtest/battle.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

namespace redoubt {
namespace {

/// How long the result screen is heard for, music and all.
constexpr float afterResult = 20;

/// What the speakers were given, frame by frame.
class Recorder {
public:
    void take(float seconds) {
        const auto samples = audio().renderLoopback(seconds);
        samples_.insert(samples_.end(), samples.begin(), samples.end());
    }

    // One element holds both channels, so the count of elements is the count of moments in time.
    float seconds() const { return float(samples_.size()) / Audio::loopbackRate; }

    /// As 32-bit float samples, which keep whatever passes full scale for the meters to see.
    void write(const std::filesystem::path& file) const {
        std::ofstream out(file, std::ios::binary);
        if (!out) throw FatalError(format("Cannot write {}", file.string()));
        constexpr std::uint16_t floatFormat = 3, channels = 2, bits = 32;
        constexpr std::uint32_t rate = Audio::loopbackRate, frameBytes = channels * bits / 8;
        const auto frames = std::uint32_t(samples_.size()), dataBytes = frames * frameBytes;
        // Writes a value's bytes just as they lie in memory, so the type of each argument sets the
        // width of its field, and the machine has to be little-endian as WAV is.
        const auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
        // The size counts all that follows it: 4 for "WAVE", 26 for the format chunk, 12 for the
        // fact chunk, 8 for the data chunk's header, and the samples.
        out.write("RIFF", 4), put(std::uint32_t(4 + 26 + 12 + 8 + dataBytes)), out.write("WAVE", 4);
        out.write("fmt ", 4), put(std::uint32_t(18)), put(floatFormat), put(channels), put(rate);
        // The last zero is the length of the format's extension, which brings the chunk to its 18
        // bytes.
        put(rate * frameBytes), put(std::uint16_t(frameBytes)), put(bits), put(std::uint16_t(0));
        out.write("fact", 4), put(std::uint32_t(4)), put(frames);
        out.write("data", 4), put(dataBytes);
        for (const Vec2& sample : samples_) put(sample.x), put(sample.y);
        if (!out) throw FatalError(format("Cannot write {}", file.string()));
    }

private:
    std::vector<Vec2> samples_;
};

} // namespace

bool listenToStage(int mission, int stage, const std::filesystem::path& file, std::uint64_t seed) {
    GameRun run(seed, SoundOutput::loopback);
    openStage(run, mission, stage);

    Recorder recorder;
    BattleResult result = playBattle(run, [&](const Player&) {
        recorder.take(GameRun::frame);
        return true;
    });
    // Marks where in the recording the battle ends and the result screen begins.
    const float resultShown = recorder.seconds();
    for (float heard = 0; heard < afterResult; heard += GameRun::frame) {
        run.step();
        recorder.take(GameRun::frame);
    }
    // Logged before the errors are read below, so that a silent recording counts as a failure.
    if (recorder.seconds() == 0) logError("No sound device could be opened to listen through");
    recorder.write(file);

    result.errors = run.errors();
    std::string line = result.json();
    // Takes off the closing brace so that one more field can be added; the text printed next puts
    // it back.
    line.pop_back();
    std::cout << line << format(R"(, "result_s": {:.2f}}})", resultShown) << std::endl;
    return result.won && result.errors == 0;
}

} // namespace redoubt
