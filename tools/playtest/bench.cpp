#include <sys/resource.h>
#include <algorithm>
#include <ctime>
#include <iostream>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

#include "battle/control/game_scene_controller.h"
#include "battle/enemies/common_enemy_behaviour.h"
#include "content/battle/battle_scene.h"
#include "content/places/places.h"
#include "content/stages/stage_plan.h"
#include "foundation/constants.h"
#include "foundation/game_controller.h"
#include "platform/core/error.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_memory.h"
#include "platform/scene/find.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_node.h"
#include "platform/ui/interface.h"
#include "playtest/battle.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"
#include "playtest/player/player.h"

namespace redoubt {
namespace {

/// The stage with the longest frames, as `bench M S` finds them.
constexpr int busiestMission = 2, busiestStage = 5;
constexpr std::size_t battleFrames = 900, steadyFrames = 200;
/// Of wall time, for the processor's share at the game's cap.
constexpr float pacedSeconds = 10;

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    float lap() {
        const auto last = std::exchange(began_, std::chrono::steady_clock::now());
        return std::chrono::duration<float, std::milli>(began_ - last).count();
    }

private:
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

float mean(const std::vector<float>& samples) {
    return std::reduce(samples.begin(), samples.end()) / float(samples.size());
}

float percentile(std::vector<float> samples, float share) {
    std::ranges::sort(samples);
    return samples.at(std::size_t(share * float(samples.size() - 1)));
}

float meanTimeOf(const std::function<void()>& frame) {
    Stopwatch watch;
    for (std::size_t i = 0; i < steadyFrames; ++i) frame();
    return watch.lap() / steadyFrames;
}

/// Processor seconds of every thread of the process, the driver's included.
double processorSeconds() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakMebibytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

bool battleHasBegun() {
    return hub().gameSceneController && hub().gameSceneController->isGameStarted;
}

/// Takes measurements, each in a run of its own at 1280 x 720, and gathers them into one JSON object.
class Bench {
public:
    explicit Bench(std::uint64_t seed) : seed_(seed) {}

    /// Must come first, since it counts from the start of the process.
    void firstFrame() {
        // Until now one thread has been loading libraries, so processor time is all the time there has been.
        const float before = 1000.0f * float(std::clock()) / CLOCKS_PER_SEC;
        Stopwatch watch;
        GameRun run(seed_);
        scenes().load(0);
        run.step();
        draw(run);
        note("first_frame_ms", before + watch.lap());
        errors_ += run.errors();
    }

    /// Plays the opening of a stage, drawing every frame.
    void stage(int mission, int stage) {
        GameRun run(seed_);
        draw(run);
        std::vector<float> loading, frames, steps, triangles;
        Stopwatch watch;
        openStage(run, mission, stage);
        draw(run);
        loading.push_back(watch.lap());
        Player player(seed_, Conduct::fights);
        float acting = 0, step = 0;
        // As the game does, each step is taken while the driver colours the frame before it.
        const auto advance = [&] {
            Stopwatch own;
            player.act();
            acting += own.lap();
            run.step();
            step = own.lap();
        };
        advance();
        while (frames.size() < battleFrames) {
            if (battleHasBegun() && !hub().gameSceneController->isRunning()) break;
            const bool begun = battleHasBegun();
            draw(run, advance);
            // The player's own thinking is no part of a frame.
            (begun ? frames : loading).push_back(watch.lap() - std::exchange(acting, 0.0f));
            if (loading.size() > battleFrames * 2) throw FatalError("The battle never began");
            if (!begun) continue;
            steps.push_back(step);
            triangles.push_back(float(run.renderer().statistics().triangles));
        }
        figures_ += format(R"("mission": {}, "stage": {}, "triangles": {:.0f}, )", mission, stage, mean(triangles));
        note("frame_ms_mean", mean(frames));
        note("frame_ms_p99", percentile(frames, 0.99f));
        note("frame_ms_longest", std::ranges::max(frames));
        note("sim_ms_mean", mean(steps));
        note("load_ms", std::ranges::max(loading));
        // The same battle goes on, now at the game's own pace.
        note("battle_cores", coresAtCap(run, advance), "{:.3f}");
        if (!hub().gameSceneController->isRunning()) logError("The battle ended before its pace was measured");
        figures_ += format(R"("peak_rss_mib": {}, )", peakMebibytes());
        errors_ += run.errors();
    }

    /// The main menu, as the game opens it on a player's second day.
    void menu() {
        GameRun run(seed_);
        scenes().load("MainMenuNew");
        // The day's bonus comes first.
        for (int tries = 0; !pointOfControl("Play"); ++tries) {
            if (tries == 20) throw FatalError("The main menu never came");
            run.runFor(0.7f);
            for (const char* control : {"Collect", "OK", "Close", "Back"})
                if (run.press(control)) break;
        }
        run.runFor(2);
        note("menu_cores", coresAtCap(run, [&] { run.step(); }), "{:.3f}");
        errors_ += run.errors();
    }

    /// An empty street corner of the desert town.
    void street() {
        GameRun run(seed_);
        addPlace(scenes().active(), desertTown);
        SceneObject& eye = createObject("Eye");
        eye.add<Camera>();
        eye.setPosition({-36, 1.7f, -3});
        eye.lookAt({-46, 2.5f, -22});
        draw(run);
        note("street_ms", meanTimeOf([&] { draw(run); }));
        errors_ += run.errors();
    }

    /// Simulates so many soldiers firing harmlessly down the main street.
    void crowd(int soldiers) {
        const std::vector plans{crowdedStage(soldiers)};
        GameRun run(seed_);
        Constants::setTutorialComplete();
        installBattle(plans);
        openStage(run, 1, 1);
        run.runUntil([&] { return run.press("Close briefing"); });
        run.runUntil(battleHasBegun);
        hub().gameSceneController->AlertEnemies();
        run.runFor(5);
        note(format("sim_ms_{}", soldiers), meanTimeOf([&] { run.step(); }));
        if (std::ssize(findAll<CommonEnemyBehaviour>()) != soldiers || !hub().gameSceneController->isRunning())
            logError("Of {} soldiers, {} fought to the end of the measurement", soldiers,
                     findAll<CommonEnemyBehaviour>().size());
        errors_ += run.errors();
    }

    bool report() const {
        std::cout << format(R"({{{}"errors": {}}})", figures_, errors_) << std::endl;
        return errors_ == 0;
    }

private:
    /// Processor seconds for each second, drawing at most as many frames a second as the game allows, as the
    /// game's own loop does: `advance` steps while each frame is coloured, and then the rest of its time is slept.
    static float coresAtCap(GameRun& run, const std::function<void()>& advance) {
        const int cap = screen().frameRateCap;
        if (cap <= 0) throw FatalError("The game set no frame rate cap");
        using Timer = std::chrono::steady_clock;
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / cap;
        const Timer::time_point began = Timer::now();
        const double before = processorSeconds();
        for (Timer::time_point due = began; Timer::now() - began < std::chrono::duration<float>(pacedSeconds);) {
            draw(run, advance);
            due = std::max(due + period, Timer::now());
            std::this_thread::sleep_until(due);
        }
        const double wall = std::chrono::duration<double>(Timer::now() - began).count();
        return float((processorSeconds() - before) / wall);
    }

    /// As the game draws in a window on an X display, where a frame smoothed on the processor goes into memory that
    /// the window shares with the display.
    static void draw(GameRun& run, const Renderer::Meanwhile& meanwhile = {}) {
        static std::vector<std::uint32_t> shown;
        const auto memory = [](glm::ivec2 size) {
            shown.resize(std::size_t(size.x) * std::size_t(size.y));
            return std::optional(ScreenMemory{.pixels = shown, .size = size, .pitch = std::size_t(size.x)});
        };
        Renderer& renderer = run.renderer();
        DrawList overlay;
        drawInterface(overlay);
        if (Renderer::currentDriver() == Renderer::Driver::software)
            renderer.draw(overlay, meanwhile, memory);
        else
            renderer.drawUnseen(overlay, meanwhile);
    }

    static StagePlan crowdedStage(int soldiers) {
        std::string text = R"(
mission: 1
stage: 1
briefing: Crowd
reward: {cash: 1, coins: 1, xp: 1}
time: 300
atmosphere: noon
rig: walker
start: {at: [-40, -66], turn: 180} # or the gun would fire by itself
fence: [[-55, -71], [-25, -71], [-25, 0], [-55, 0]]
tuning: {rifleman: {damage: 0.001}}
locations:
  - soldiers:
      - units:
)";
        constexpr int abreast = 8;
        for (int i = 0; i < soldiers; ++i)
            text += format("          - {{kind: rifleman, does: stand, at: [{}, {}], turn: 180}}\n", i % abreast - 44,
                           i / abreast - 50);
        return readStagePlan(DataNode::parse(text, "crowd"));
    }

    void note(std::string_view key, float figure, std::string_view form = "{:.2f}") {
        figures_ += format(R"("{}": )", key) + format(form, figure) + ", ";
    }

    std::uint64_t seed_;
    std::string figures_;
    int errors_ = 0;
};

} // namespace

bool measureGame(std::uint64_t seed) {
    Bench bench(seed);
    bench.firstFrame();
    bench.stage(busiestMission, busiestStage);
    bench.menu();
    bench.street();
    for (const int soldiers : {20, 200}) bench.crowd(soldiers);
    return bench.report();
}

bool measureStage(int mission, int stage, std::uint64_t seed) {
    Bench bench(seed);
    bench.stage(mission, stage);
    return bench.report();
}

bool measureStreet(std::uint64_t seed) {
    Bench bench(seed);
    bench.street();
    return bench.report();
}

bool measureMenu(std::uint64_t seed) {
    Bench bench(seed);
    bench.menu();
    return bench.report();
}

} // namespace redoubt
