#pragma once

#include "platform/scene/find.h"
#include "platform/scene/system.h"

namespace redoubt {

/// Calls `advance` on every active component of one kind, once a frame.
template <class Animated, Phase phase>
struct Advancer final : System {
    Advancer() : System(phase) {}

    void update() override {
        for (Animated* animated : findAllThisFrame<Animated>())
            if (animated->isActive()) animated->guarded([&] { animated->advance(); });
    }
};

} // namespace redoubt
