#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/per_run.h"
#include "platform/scene/system.h"

namespace redoubt {

class Host;
class Scenes;
class Scheduler;
class World;
struct Clock;

enum class SoundOutput { none, device, loopback };

/// Everything that a run takes from outside. The same options and input give the same game.
struct RuntimeOptions {
    std::uint64_t seed = 1;
    std::function<std::chrono::system_clock::time_point()> wallClock = [] { return std::chrono::system_clock::now(); };
    /// Where the save and downloaded files live. Empty keeps saved values in memory alone.
    std::filesystem::path dataFolder;
    Host* host = nullptr;
    SoundOutput sound = SoundOutput::none;
    glm::ivec2 screenSize{1280, 720};
};

/// The screen as the game sees it, and what the game asks of it. The runtime's owner keeps a window in step.
struct Screen {
    struct Mode {
        glm::ivec2 size;
        bool fullScreen = false;
    };

    glm::ivec2 size;      ///< In pixels.
    int frameRateCap = 0; ///< 0 for none.
    bool keepAwake = false;
    std::optional<Mode> requestedMode;
};

/// One run of the game. Only one exists at a time; its owner steps it, and draws it if anyone is looking.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Closes every scene and saves.
    ~Runtime();

    /// Runs one frame that took `realSeconds`.
    void step(float realSeconds);

    const RuntimeOptions& options() const { return options_; }

    /// Asks the owner to end the run.
    void quit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

private:
    friend class PerRunSlot;
    friend class System;
    friend Clock& gameClock();
    friend Random& dice();
    friend Scenes& scenes();
    friend Scheduler& scheduler();
    friend Screen& screen();
    friend World& world();

    void run(Phase phase);
    void stepPhysics();

    RuntimeOptions options_;
    Screen screen_;
    Random dice_;
    bool quitRequested_ = false;
    std::vector<System*> systems_[static_cast<int>(Phase::save) + 1];
    std::vector<std::pair<PerRunSlot*, std::shared_ptr<void>>> perRunValues_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Scenes> scenes_;
};

Runtime& runtime();
/// Whether a runtime is running, outside of which there is no `PerRun` state.
bool isRuntimeRunning();
Screen& screen();
/// The game's random numbers. What only decorates draws from a `Random` of its own, so that it cannot change play.
Random& dice();

} // namespace redoubt
