/*
 * Advances real time and scaled game time from one frame length. beginFrame counts the frame and
 * bounds its length; advance then adds that length to both times, so it relies on beginFrame
 * having run. The free functions work on that state through gameClock(), except wallClock, which
 * asks the runtime's options.
 */
#include "platform/scene/clock.h"

#include <algorithm>

#include "platform/scene/private/clock_state.h"
#include "platform/scene/runtime.h"

namespace redoubt {

void Clock::beginFrame(float realSeconds) {
    ++frame;
    realFrameTime = std::clamp(realSeconds, 0.0f, longestFrame);
}

void Clock::advance() {
    frameTime = realFrameTime * scale;
    realTime += realFrameTime;
    gameTime += frameTime;
}

float now() {
    return static_cast<float>(gameClock().gameTime);
}
double preciseNow() {
    return gameClock().gameTime;
}
float frameTime() {
    return gameClock().frameTime;
}
float timeSinceSceneLoad() {
    return static_cast<float>(gameClock().gameTime - gameClock().sceneLoadTime);
}
float stepShare() {
    // With gameTime at 1.03 and steppedTime at 1.02, 0.01 / 0.02 gives 0.5.
    return clamp01(static_cast<float>(gameClock().gameTime - gameClock().steppedTime) / stepTime);
}
float realTime() {
    return static_cast<float>(gameClock().realTime);
}
float realFrameTime() {
    return gameClock().realFrameTime;
}
std::int64_t frameCount() {
    return gameClock().frame;
}
float timeScale() {
    return gameClock().scale;
}
void setTimeScale(float scale) {
    gameClock().scale = std::max(scale, 0.0f);
}
std::chrono::system_clock::time_point wallClock() {
    return runtime().options().wallClock();
}

} // namespace redoubt
