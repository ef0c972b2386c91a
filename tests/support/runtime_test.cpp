/*
 * Runs the game's runtime frame by frame under the control of a test. The constructor starts the
 * log listener, makes a temporary data folder and then starts the runtime, and the destructor
 * undoes this in reverse after checking the logged errors. Time passes only through `step`, on
 * which the other waiting methods rest.
 */
#include "support/runtime_test.h"

#include <cmath>
#include <cstdlib>

namespace redoubt {
namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "redoubt-test-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name of the folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

} // namespace

RuntimeTest::RuntimeTest()
    : wallTime(std::chrono::sys_days(std::chrono::March / 10 / 2025) + std::chrono::hours(12)),
      listener_(
          [this](LogKind kind, std::string_view line) {
              lines_.emplace_back(line);
              if (kind == LogKind::error) errors_.emplace_back(line);
          },
          LogListener::Stderr::takeOver),
      folder_(makeTemporaryFolder()) {
    options.dataFolder = folder_;
    // Reads `wallTime` at each call, so a test moves the clock by assigning to it.
    options.wallClock = [this] { return wallTime; };
    restart();
}

RuntimeTest::~RuntimeTest() {
    // The runtime quits first, so that errors logged on the way out still count and nothing uses
    // the folder when it is removed.
    runtime_.reset();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "errors were logged";
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void RuntimeTest::restart() {
    runtime_.reset();
    runtime_.emplace(options);
}

void RuntimeTest::step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->step(frame);
}

void RuntimeTest::runFor(float realSeconds) {
    // The small deduction absorbs rounding: without it, a quotient a hair above 30 would cost a
    // 31st frame.
    step(static_cast<int>(std::ceil(realSeconds / frame - 0.01f)));
}

bool RuntimeTest::runUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step, and once more at the limit before giving up.
    for (const float end = realTime() + limit; !condition(); step())
        if (realTime() >= end) return false;
    return true;
}

void RuntimeTest::openScene(SceneBuilder build) {
    scenes().add("Test scene", std::move(build));
    scenes().load("Test scene");
    step(2);
}

std::vector<std::string> RuntimeTest::takeErrors() {
    return std::exchange(errors_, {});
}

bool RuntimeTest::logged(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace redoubt
