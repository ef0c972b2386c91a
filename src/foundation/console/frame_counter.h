#pragma once

#include <string>

namespace redoubt {

/// Averages the frame rate over half a second into a line of coloured text.
class FPS_Calculator {
public:
    float updateInterval = 0.5f;
    std::string output;
    float fps = 0;

    void FPS_Start() { timeleft = updateInterval; }
    void FPS_Update();
    std::string SelectColor() const;

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
};

} // namespace redoubt
