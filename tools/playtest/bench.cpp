#include <sys/resource.h>
#include <algorithm>
#include <iostream>

#include "battle/control/game_scene_controller.h"
#include "content/places/places.h"
#include "content/stages/stage_plan.h"
#include "foundation/game_controller.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/interface.h"
#include "playtest/battle.h"
#include "playtest/commands.h"
#include "playtest/game_run.h"

namespace redoubt {
namespace {

constexpr std::size_t framesMeasured = 600;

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

float percentile(std::vector<float> samples, float share) {
    std::ranges::sort(samples);
    return samples.at(std::size_t(share * float(samples.size() - 1)));
}

long peakMegabytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// An empty street corner of the desert town, at 1280 x 720.
bool measureStreet(std::uint64_t seed) {
    GameRun run(seed);
    addPlace(scenes().active(), desertTown);
    SceneObject& eye = createObject("Eye");
    eye.add<Camera>();
    eye.setPosition({-36, 1.7f, -3});
    eye.lookAt({-46, 2.5f, -22});

    std::vector<float> drawing;
    for (Stopwatch watch; drawing.size() < framesMeasured / 3; drawing.push_back(watch.lap()))
        run.renderer().drawUnseen({});
    std::cout << format(R"({{"view": "street", "draw_ms": {:.1f}, "triangles": {}}})", percentile(drawing, 0.5f),
                        run.renderer().statistics().triangles)
              << std::endl;
    return run.errors() == 0;
}

/// Plays the opening of a stage, drawing every frame at 1280 x 720.
bool measureStage(const StagePlan& plan, std::uint64_t seed) {
    GameRun run(seed);
    Renderer& renderer = run.renderer();
    std::vector<float> drawing, stepping, triangles;
    float loading = 0;

    Stopwatch watch;
    openStage(run, plan.mission, plan.number);
    playBattle(run, [&](const Player&) {
        const float step = watch.lap();
        const auto battle = hub().gameSceneController;
        if (!battle || !battle->isGameStarted) {
            loading += step;
            return true;
        }
        DrawList overlay;
        drawInterface(overlay);
        renderer.drawUnseen(overlay);
        drawing.push_back(watch.lap());
        stepping.push_back(step);
        triangles.push_back(float(renderer.statistics().triangles));
        return drawing.size() < framesMeasured;
    });

    std::cout
        << format(
               R"({{"mission": {}, "stage": {}, "load_ms": {:.0f}, "first_draw_ms": {:.0f}, "draw_ms": {:.1f}, )"
               R"("draw_ms_99": {:.1f}, "step_ms": {:.2f}, "step_ms_99": {:.2f}, "triangles": {:.0f}, "peak_mb": {}}})",
               plan.mission, plan.number, loading, drawing.at(0), percentile(drawing, 0.5f), percentile(drawing, 0.99f),
               percentile(stepping, 0.5f), percentile(stepping, 0.99f), percentile(triangles, 0.5f), peakMegabytes())
        << std::endl;
    return run.errors() == 0;
}

} // namespace

bool measure(std::uint64_t seed) {
    bool faultless = measureStreet(seed);
    for (const StagePlan& plan : stagePlans())
        if (plan.number == 1) faultless &= measureStage(plan, seed);
    return faultless;
}

} // namespace redoubt
