#include "platform/host/window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace redoubt {
namespace {

// The software driver starts its threads with the first window of a process, which each test has to itself under
// ctest. Where the driver has started already, there is nothing left to see.

int colouringThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream file(task.path() / "comm");
        std::string name;
        std::getline(file, name);
        count += name.starts_with("llvmpipe-");
    }
    return count;
}

bool startsTheSoftwareDriver() {
    const Window context{"Test", {16, 16}, Window::Mode::offScreen};
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).find("llvmpipe") !=
           std::string_view::npos;
}

/// Of those that this process may run on.
int usableCores() {
    cpu_set_t set;
    sched_getaffinity(0, sizeof set, &set);
    return CPU_COUNT(&set);
}

TEST(Window, LeavesTwoCoresToTheThreadsThatFeedTheSoftwareDriver) {
    const int cores = usableCores();
    if (colouringThreads() > 0 || std::getenv("LP_NUM_THREADS") || cores <= 4)
        GTEST_SKIP() << "The driver has started, or its threads are chosen outside, or there are few cores";
    if (!startsTheSoftwareDriver()) GTEST_SKIP() << "There is no software driver here";
    EXPECT_EQ(colouringThreads(), cores - 2);
}

// As a laptop has, or a machine whose other cores the player keeps for something else.
TEST(Window, ColoursOnEveryCoreOfTheFewThatItMayUse) {
    if (colouringThreads() > 0 || std::getenv("LP_NUM_THREADS"))
        GTEST_SKIP() << "The driver has started, or its threads are chosen outside";
    cpu_set_t set, two;
    sched_getaffinity(0, sizeof set, &set);
    CPU_ZERO(&two);
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&two) < 2; ++core)
        if (CPU_ISSET(core, &set)) CPU_SET(core, &two);
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    if (!startsTheSoftwareDriver()) GTEST_SKIP() << "There is no software driver here";
    EXPECT_EQ(colouringThreads(), CPU_COUNT(&two));
}

TEST(Window, KeepsTheNumberOfThreadsThatThePlayerAskedFor) {
    if (colouringThreads() > 0) GTEST_SKIP() << "The driver has started";
    setenv("LP_NUM_THREADS", "3", 1);
    if (!startsTheSoftwareDriver()) GTEST_SKIP() << "There is no software driver here";
    EXPECT_EQ(colouringThreads(), 3);
}

} // namespace
} // namespace redoubt
