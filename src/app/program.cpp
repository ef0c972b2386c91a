#include "app/program.h"

#include <iostream>
#include <random>
#include <thread>

#include "app/command_line.h"
#include "content/game.h"
#include "platform/host/desktop_host.h"
#include "platform/host/error_box.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/interface.h"

namespace redoubt {
namespace {

/// Sleeps between frames to keep to a rate.
class FramePacer {
public:
    /// Returns the seconds since the last frame began.
    float awaitFrame(int cap) {
        // Where the game sets no cap and the display does not hold it back either.
        constexpr int highestRate = 144;
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / (cap > 0 ? cap : highestRate);
        due_ = std::max(due_ + period, Timer::now());
        std::this_thread::sleep_until(due_);
        const auto last = std::exchange(began_, Timer::now());
        return std::chrono::duration<float>(began_ - last).count();
    }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point began_ = Timer::now();
    Timer::time_point due_ = began_;
};

void followGame(Window& window, const DesktopHost& host) {
    window.capturePointer(input().pointerCaptured() && !host.holdsGame());
    window.keepScreenAwake(screen().keepAwake);
    if (const auto mode = std::exchange(screen().requestedMode, std::nullopt))
        window.change(mode->size, mode->fullScreen);
}

void play(const CommandLine& options) {
    Window window("Redoubt", options.size, options.fullScreen ? Window::Mode::fullScreen : Window::Mode::windowed);
    Renderer renderer;
    DesktopHost host;
    Runtime runtime({.seed = std::random_device()(),
                     .dataFolder = options.dataFolder ? *options.dataFolder : DesktopHost::dataFolder(),
                     .host = &host,
                     .sound = SoundOutput::device,
                     .screenSize = window.pixelSize()});
    // A save that cannot be opened ends the start here, rather than in the middle of a scene.
    prefs();
    installGame();
    scenes().load(0);

    FramePacer pacer;
    // One frame of the game, which is taken while the driver colours the frame before it.
    const auto advance = [&] {
        const float seconds = pacer.awaitFrame(screen().frameRateCap);
        if (!window.pumpEvents(input())) return false;
        screen().size = window.pixelSize();
        host.step(seconds);
        return true;
    };
    for (bool open = advance(); open && !runtime.isQuitRequested();) {
        followGame(window, host);
        if (window.minimised()) {
            open = advance();
            continue;
        }
        DrawList overlay;
        drawInterface(overlay);
        const auto memory = [&](glm::ivec2 size) { return window.screenMemory(size); };
        const bool inMemory = renderer.draw(
            overlay, [&] { open = advance(); }, memory);
        inMemory ? window.presentMemory() : window.present();
    }
}

} // namespace

int runProgram(std::span<char*> words) {
    try {
        const CommandLine options(words);
        if (options.help)
            std::cout << CommandLine::usage;
        else if (options.version)
            std::cout << "Redoubt " REDOUBT_VERSION "\n";
        else
            play(options);
        return 0;
    } catch (const CommandLine::Mistake& mistake) {
        std::cerr << "redoubt: " << mistake.what() << '\n' << CommandLine::usage;
        return 2;
    } catch (const std::exception& failure) {
        // Started from the desktop, the game has no terminal to tell why it ends.
        std::cerr << "redoubt: " << failure.what() << std::endl;
        showErrorBox("Redoubt", failure.what());
        return 1;
    }
}

} // namespace redoubt
