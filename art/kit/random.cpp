/*
 * Derives repeatable numbers from integer hashing: Random hashes a stepped counter, while the
 * noise functions hash coordinates and so need no state.
 */
#include "kit/random.h"

#include <cmath>

#include "kit/vector.h"

namespace art {
namespace {

std::uint32_t scramble(std::uint32_t bits) {
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    return bits ^ (bits >> 16);
}

float fraction(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) / (1 << 24);
}

} // namespace

float Random::between(float low, float high) {
    state_ += 0x9e3779b9u;
    return mix(low, high, fraction(scramble(state_)));
}

int Random::below(int count) {
    // The product can round up to count when count is large; the remainder then brings it back to
    // 0. count must be above 0.
    return static_cast<int>(between(0, 1) * count) % count;
}

float latticeNoise(int x, int y, int z) {
    // The 1 keeps the origin from hashing to 0, which scramble() maps to itself.
    return fraction(scramble(x + scramble(y + scramble(z + 1u)))) * 2 - 1;
}

float noise(float x, float y, int seed) {
    // floor, not a bare cast, so that -0.5 falls in cell -1 with 0.5 as its fraction.
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const auto along = [&](int line) {
        return mix(latticeNoise(column, line, seed), latticeNoise(column + 1, line, seed),
                   smoothStep(0, 1, x - column));
    };
    return mix(along(row), along(row + 1), smoothStep(0, 1, y - row));
}

} // namespace art
