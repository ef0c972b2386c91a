#pragma once

namespace redoubt {

enum class Ease { linear, inQuad, outQuad, inOutQuad, outBack, inBounce, outBounce, inOutBounce };

/// How far along a movement is when the share `t` of its time has passed. Exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t);

} // namespace redoubt
