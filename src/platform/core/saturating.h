#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace redoubt {

/// A sum that stops at the ends of the range, for counts that come from the save and so may be anything.
constexpr int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

} // namespace redoubt
