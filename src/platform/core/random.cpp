/*
 * Advances a 64-bit counter once per draw and scrambles it; the other draws are all built on that.
 * Adding, removing or reordering a draw changes what follows for the same seed.
 */
#include "platform/core/random.h"

namespace redoubt {

// The standard distributions differ between libraries, so the few steps are written out: a counter, well mixed.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int Random::below(int low, int high) {
    if (high <= low) return low;
    // The widest span, 4294967295, does not fit an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::between(float low, float high) {
    constexpr int floatBits = 24;
    // A float holds 24 bits exactly, so the share can reach both 0 and 1.
    const float share = static_cast<float>(next() >> (64 - floatBits)) / ((1 << floatBits) - 1);
    return low + (high - low) * share;
}

Vec3 Random::inUnitSphere() {
    for (;;) {
        // Braces fix the order of the three draws.
        const Vec3 point{between(-1, 1), between(-1, 1), between(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Quat Random::rotation() {
    // Drawn in its own statement, because the order of calls among arguments is unspecified.
    const Vec3 forward = inUnitSphere();
    return lookRotation(forward, inUnitSphere());
}

} // namespace redoubt
