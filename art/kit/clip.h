#pragma once

#include <string>
#include <vector>

#include "kit/vector.h"

namespace art {

/// How a value travels to a key from the one before.
enum class Ease { linear, smooth, in, out, overshoot, step };

float eased(Ease ease, float t);

struct Key {
    float time = 0;
    Vec3 value;
    Ease ease = Ease::smooth;
};

/// Keys in order of time. The first and last values hold before and after them.
using Keys = std::vector<Key>;

Vec3 valueAt(const Keys& keys, float time);

/// Keys that follow `curve(phase)` as the phase goes from 0 to 1 over `seconds`: for gaits and sways.
template <class Curve>
Keys sampled(float seconds, Curve curve, int steps = 24) {
    Keys keys;
    for (int i = 0; i <= steps; ++i)
        keys.push_back({seconds * i / steps, curve(static_cast<float>(i) / steps), Ease::linear});
    return keys;
}

/// A named animation. Its values are changes from the rest pose; parts that it does not name are left alone.
struct Clip {
    enum class Channel { move, turn, scale };
    struct Track {
        std::string part;
        Channel channel;
        Keys keys;
    };

    std::string name;
    float seconds = 0;
    std::vector<Track> tracks;

    /// Offsets in metres, along the parent's axes.
    Clip& move(const std::string& part, Keys keys);
    /// Degrees about the part's pivot. The angles themselves are blended, so 0 to 360 is a whole turn.
    Clip& turn(const std::string& part, Keys keys);
    Clip& scale(const std::string& part, Keys keys);
};

} // namespace art
