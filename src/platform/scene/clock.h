#pragma once

#include <chrono>
#include <cstdint>

namespace redoubt {

/// Seconds between two physics steps.
constexpr float stepTime = 0.02f;
/// A longer frame counts as this long, so that a stall does not throw the game forward.
constexpr float longestFrame = 0.1f;
/// What is due within this many seconds is due now. Clips use it too, so that they end with a wait of their length.
constexpr double timeTolerance = 1e-5;

/// Game time: scaled seconds since the run began.
float now();
/// The same without rounding, for measuring spans in a long run.
double preciseNow();
/// The game time that this frame covers; 0 while paused.
float frameTime();
float timeSinceSceneLoad();
/// How far this frame's time lies past the last physics step, as a share of a step.
float stepShare();

/// Seconds of frames stepped since the run began, whatever the time scale.
float realTime();
float realFrameTime();
std::int64_t frameCount();

float timeScale();
/// Takes effect from the next move of the clock.
void setTimeScale(float scale);

/// The date and time outside the game.
std::chrono::system_clock::time_point wallClock();

} // namespace redoubt
