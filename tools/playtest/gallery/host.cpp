/*
 * Pictures the desktop host's notice and video overlays, and the console opened over a dozen log
 * lines.
 */
#include "foundation/console/console.h"
#include "platform/host/desktop_host.h"
#include "playtest/gallery/gallery.h"

namespace redoubt {
namespace {

void showOverlays(Studio& studio) {
    DesktopHost desktop;
    // Advances only the desktop, not the studio, so the overlays age while the scene stands still.
    const auto play = [&](int frames) {
        while (frames-- > 0) desktop.step(Studio::frame);
    };
    studio.addGround();
    studio.look({0, 2, 0}, {0, 2, 9});
    desktop.notify({.title = "Daily Bonus", .text = "Daily Bonus is Ready", .accent = rgb(0xff4444)});
    play(30);
    studio.save("notice");
    play(180);
    desktop.ShowVideoAD(1);
    play(90);
    studio.save("clip");
}

void showConsole(Studio& studio) {
    studio.addGround();
    studio.look({0, 2, 0}, {0, 2, 9});
    createObject("Console").add<Console>();
    // The console is created first, so that it exists when these are logged.
    for (int line = 1; line <= 12; ++line) logInfo("Line {} of the log", line);
    studio.tap(Key::BackQuote);
    studio.runFor(1);
}

const GalleryWing wing([](Exhibits& exhibits) {
    exhibits["host/desktop"] = showOverlays;
    exhibits["host/console"] = showConsole;
});

} // namespace
} // namespace redoubt
