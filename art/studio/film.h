#pragma once

#include <functional>
#include <string>

#include "oven/oven.h"
#include "studio/canvas.h"
#include "studio/sound.h"

namespace art {

/// Paints every frame and saves them, with the left and right channels, as the video of that name.
void saveFilm(Oven& oven, const std::string& name, float seconds, std::vector<Sound> channels,
              const std::function<void(Canvas&, float seconds)>& paint);

/// Saves a stretch of the frame, from top to bottom, as the picture of that name.
void saveStill(Oven& oven, const std::string& name, const Canvas& canvas, int left = 0, int width = Canvas::width);

/// 0 before `start`, 1 after `end`, and easing between them.
inline float during(float seconds, float start, float end) {
    return glm::smoothstep(start, end, seconds);
}

/// 1 at `start`, dying away within `length` seconds; 0 before it.
inline float after(float seconds, float start, float length) {
    return seconds < start ? 0 : glm::pow(glm::max(0.f, 1 - (seconds - start) / length), 2.f);
}

} // namespace art
