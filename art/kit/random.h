#pragma once

#include <cstdint>
#include <initializer_list>

namespace art {

/// Dice that roll the same on every machine, so that a bake can be repeated.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}

    float between(float low, float high);
    /// Between -reach and reach.
    float within(float reach) { return between(-reach, reach); }
    int below(int count);
    bool chance(float probability) { return between(0, 1) < probability; }

    template <class T>
    T pick(std::initializer_list<T> choices) {
        return choices.begin()[below(static_cast<int>(choices.size()))];
    }

private:
    std::uint32_t state_;
};

/// A fixed value in -1..1 for each point of the whole-number lattice.
float latticeNoise(int x, int y, int z = 0);
/// Smooth hills in -1..1, about one unit across.
float noise(float x, float y, int seed = 0);

} // namespace art
