#pragma once

#include <cstdint>

namespace redoubt {

struct Clock {
    double gameTime = 0;
    double realTime = 0;
    double sceneLoadTime = 0;
    /// The game time up to which physics has been stepped.
    double steppedTime = 0;
    float frameTime = 0;
    float realFrameTime = 0;
    float scale = 1;
    std::int64_t frame = 0;

    /// Input turns travel into rates, and so needs the length of the frame before time moves.
    void beginFrame(float realSeconds);
    void advance();
};

Clock& gameClock();

} // namespace redoubt
