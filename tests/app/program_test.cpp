#include "app/program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/error_box.h"
#include "support/environment.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs the program as the desktop would, with the boxes that it shows and what it writes to standard error taken.
struct ProgramRun {
    explicit ProgramRun(std::vector<std::string> words) {
        const ErrorBox desktops = replaceErrorBox([this](std::string_view title, std::string_view text) {
            boxes.push_back(std::string(title) + ": " + std::string(text));
            return true;
        });
        std::ostringstream errors;
        std::streambuf* const terminal = std::cerr.rdbuf(errors.rdbuf());
        std::vector<char*> pointers;
        for (std::string& word : words) pointers.push_back(word.data());
        status = runProgram(pointers);
        std::cerr.rdbuf(terminal);
        replaceErrorBox(desktops);
        standardError = errors.str();
    }

    int status = 0;
    std::vector<std::string> boxes;
    std::string standardError;
};

TEST(Program, AFatalErrorAtStartIsShownInABoxAsOnStandardErrorAndEndsWithStatusOne) {
    // No display at all, so that the start ends where it opens its window. The window chooses how many threads the
    // driver colours on, which is put back too.
    const Environment kept{"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "LP_NUM_THREADS"};
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const ProgramRun run({"--size", "640x360"});
    EXPECT_EQ(run.status, 1);
    const std::string message = "There is no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)";
    EXPECT_THAT(run.boxes, ElementsAre("Redoubt: " + message));
    EXPECT_EQ(run.standardError, "redoubt: " + message + "\n");
}

TEST(Program, AMistakeInTheWordsIsOnlyForTheTerminal) {
    const ProgramRun run({"--turbo"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.boxes, IsEmpty());
    EXPECT_THAT(run.standardError, testing::StartsWith("redoubt: unknown option \"--turbo\"\nUsage:"));
}

} // namespace
} // namespace redoubt
