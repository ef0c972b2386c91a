#pragma once

#include <algorithm>
#include <vector>

#include "platform/navigation/path_mover.h"

// How enemies drive their path movers.
namespace redoubt {

inline bool isStopPoint(const std::vector<int>& stopPoints, int point) {
    return std::ranges::find(stopPoints, point) != stopPoints.end();
}

/// Sets out or goes on at that speed, unless the mover has been stopped for good.
inline void moveOn(PathMover& mover, float speed) {
    if (!mover.isEnabled()) return;
    mover.speed = speed;
    mover.startMove();
}

inline void stopForGood(PathMover& mover) {
    mover.stop();
    mover.speed = 0;
    mover.setEnabled(false);
}

} // namespace redoubt
