/*
 * Spawns the developer console and settings objects, advances a frame, and reads the outcome from
 * the drawn texts, the screen and the audio. The last test calls the small helpers directly.
 */
#include "foundation/console/console.h"

#include "foundation/console/developer_aids.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "support/runtime_test.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using DeveloperConsole = RuntimeTest;

TEST_F(DeveloperConsole, ItsKeyShowsTheLinesLoggedWhileItWasActive) {
    Console& console = spawn<Console>();
    runFor(1);
    // The $ splits the message into two lines; only the first carries the prefix, but both take
    // the colour.
    Utils1::CLog(">> ", "one$two", "yellow");
    console.object().setActive(false);
    logInfo("unheard");
    console.object().setActive(true);
    step();
    EXPECT_THAT(gui().texts(), ElementsAre(StartsWith("FPS: ")));

    input().send(KeyEvent{Key::BackQuote, true});
    step();
    EXPECT_THAT(gui().texts(), ElementsAre("<color=green>Debug</color>", "<color=yellow>>> one</color>",
                                           "<color=yellow>two</color>", StartsWith("FPS: ")));
}

TEST_F(DeveloperConsole, SettingsApplyTheirResolutionAndAClampedVolume) {
    spawn<Settings>([](Settings& settings) {
        // Index 1 picks the 800 by 480 entry, and the volume of -2 is raised to 0.
        settings.resolutions = {{}, {800, 480}};
        settings.startIndex = 1;
        settings.volume = -2;
        settings.customInput.KEY_RELOAD = Key::R;
    });
    step();
    EXPECT_EQ(screen().requestedMode->size, glm::ivec2(800, 480));
    EXPECT_EQ(audio().masterVolume(), 0);
    EXPECT_EQ(Utils1::LoadInput().KEY_RELOAD, Key::R);
}

TEST_F(DeveloperConsole, SmallAids) {
    EXPECT_EQ(Utils1::ClampAngle(370, -360, 360), 10);
    // Just one turn is added: -800 becomes -440, which is then held at -90. Full wrapping would
    // give -80.
    EXPECT_EQ(Utils1::ClampAngle(-800, -90, 90), -90);
    EXPECT_TRUE(Utils1::IsStringEmpty("   ") && !Utils1::IsStringEmpty(" a"));
    // The pattern leaves out lowercase l and capital I; 200 characters make a stray one likely to
    // show.
    EXPECT_THAT(Utils1::CreateRandomString(200), testing::MatchesRegex("[a-km-zA-HJ-Z0-9]{200}"));
}

} // namespace
} // namespace redoubt
