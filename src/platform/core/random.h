#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace redoubt {

/// A stream of random numbers that is the same for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but not including `high`; `low` when there is no such number.
    int below(int low, int high);
    /// From `low` to `high`, both included.
    int whole(int low, int high) { return below(low, high + 1); }
    float between(float low, float high);
    /// From 0 to 1.
    float fraction() { return between(0, 1); }
    Vec3 inUnitSphere();
    Quat rotation();

    /// A position in a list that is not empty.
    template <class List>
    int indexIn(const List& list) {
        return below(0, static_cast<int>(list.size()));
    }

    /// One entry of a list; an empty list throws.
    template <class List>
    auto& pick(List& list) {
        return list.at(indexIn(list));
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

} // namespace redoubt
