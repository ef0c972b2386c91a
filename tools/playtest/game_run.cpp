/*
 * Runs the game frame by frame at a fixed step, with its clock, adverts and input all supplied
 * from here. Everything that passes time goes through step, which also reports finished adverts to
 * the game. Drawing is kept apart: a window and a renderer are made when a picture is first asked
 * for.
 */
#include "playtest/game_run.h"

#include "content/game.h"
#include "platform/host/window.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/scene/clock.h"
#include "platform/ui/interface.h"

namespace redoubt {
namespace {

/// Any fixed morning will do; it moves with the frames, so that a seed always gives the same game.
std::chrono::system_clock::time_point steppedWallClock() {
    using namespace std::chrono;
    // After 1.5 seconds of the run's time, for example, the clock reads 09:00:01.5.
    return sys_days(2025y / March / 3) + 9h + milliseconds(std::int64_t(realTime() * 1000));
}

} // namespace

GameRun::GameRun(std::uint64_t seed, SoundOutput sound)
    : listener_([this](LogKind kind, std::string_view) { errors_ += kind == LogKind::error; }),
      runtime_({.seed = seed, .wallClock = steppedWallClock, .host = &host_, .sound = sound}) {
    installGame();
}

// Defined here because the header only declares Window and Renderer, and their owning pointers
// need the whole types to destroy them.
GameRun::~GameRun() = default;

void GameRun::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime_.step(frame);
        // The request is cleared before the game is told, so that an advert asked for during the
        // call is kept for the next frame.
        if (const auto placement = std::exchange(host_.finishedAdvert, std::nullopt))
            Host::callGame("VideoHandleAds", std::to_string(*placement));
    }
}

void GameRun::runFor(float seconds) {
    // The small allowance keeps a rounding error from adding a frame: 0.1 seconds is 3 frames,
    // even if the division gives slightly more than 3.
    step(int(std::ceil(seconds / frame - 0.001f)));
}

bool GameRun::runUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first step, so one that already holds costs no time.
    for (float waited = 0; !condition(); waited += frame) {
        if (waited >= limit) return false;
        step();
    }
    return true;
}

void GameRun::tap(Key key) {
    // Down and up go into separate frames, so that the game sees the key held for one of them.
    for (const bool down : {true, false}) {
        input().send(KeyEvent{key, down});
        step();
    }
}

void GameRun::click(Vec2 screenPoint) {
    input().send(PointerMoveEvent{screenPoint});
    tap(Key::MouseLeft);
}

bool GameRun::press(std::string_view control) {
    const auto point = pointOfControl(control);
    if (point) click(*point);
    return point.has_value();
}

Renderer& GameRun::renderer() {
    if (!renderer_) {
        // The window comes first because the renderer needs its OpenGL context.
        context_ = std::make_unique<Window>("Redoubt", glm::ivec2(16), Window::Mode::offScreen);
        renderer_ = std::make_unique<Renderer>();
    }
    return *renderer_;
}

Bitmap GameRun::capture() {
    DrawList overlay;
    drawInterface(overlay);
    return renderer().capture(overlay);
}

} // namespace redoubt
