/*
 * Puts a fake message helper first on the search path, removes the display variables, and checks
 * that showErrorBox() reports failure without running it.
 */
#include "platform/host/error_box.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/environment.h"

namespace redoubt {
namespace {

TEST(ErrorBox, WhereNoDisplayIsNamedTheDesktopsOwnStartsNothingToLookForOne) {
    // A helper that claims to have shown the box: SDL starts it even with no display.
    const auto helpers = std::filesystem::temp_directory_path() / ("error-box-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(helpers);
    // The stream is a temporary and closes at the end of this statement, so the script is complete
    // before it is made executable. It complains on stderr, which is how a start would be noticed.
    std::ofstream(helpers / "zenity") << "#!/bin/sh\necho \"a helper was started\" >&2\necho OK\n";
    std::filesystem::permissions(helpers / "zenity", std::filesystem::perms::owner_all);

    const Environment kept{"DISPLAY", "WAYLAND_DISPLAY", "PATH"};
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const char* path = std::getenv("PATH");
    // The joined string is built before setenv() replaces the value that `path` points to. PATH
    // may also be unset, and then counts as empty.
    setenv("PATH", (helpers.string() + ":" + (path ? path : "")).c_str(), 1);
    testing::internal::CaptureStderr();
    const bool shown = showErrorBox("Redoubt", "The save cannot be read");
    const std::string complaints = testing::internal::GetCapturedStderr();
    std::filesystem::remove_all(helpers);

    EXPECT_FALSE(shown);
    EXPECT_EQ(complaints, "");
}

} // namespace
} // namespace redoubt
