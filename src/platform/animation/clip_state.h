#pragma once

#include "platform/animation/animation_clip.h"

namespace redoubt {

/// What a clip does at its end.
enum class Wrap {
    once, ///< It stops. With nothing else playing, its last pose stays.
    loop,
    hold, ///< It goes on playing its last pose.
};

/// A clip as one object plays it.
struct ClipState {
    std::string name;
    AnimationClip clip;
    Wrap wrap = Wrap::once;
    /// A clip covers those of lower layers, in the nodes that it moves.
    int layer = 0;
    /// Not negative. At 0 the clip stands still, and counts as playing.
    float speed = 1;
    /// Seconds into the clip, counting on through every loop.
    double time = 0;
};

} // namespace redoubt
