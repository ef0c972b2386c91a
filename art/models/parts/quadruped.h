#pragma once

#include <array>
#include <vector>

#include "kit/model.h"

namespace art {

/// A cross-section of a trunk or a head: how far forward and how high its middle is, and its width and height.
struct Girth {
    float z, y, width, height;
};

Mesh skinOver(const std::vector<Girth>& girths, Colour colour);

/// A four-legged animal at rest, standing on y = 0 and facing +z.
struct Quadruped {
    /// A right leg: its top, two joints and the ground under its foot, and how thick it is at each.
    struct Leg {
        std::array<Vec3, 4> joints;
        std::array<float, 4> radii;
    };

    Colour coat, belly, back, shanks, feet;
    bool hoofed = true;
    std::vector<Girth> trunk;
    Leg foreLeg, hindLeg;
    Vec3 neckRoot, headRoot, tailRoot;
    Mesh neck, head, tail;
    /// Along the back.
    Mesh mane;
    /// Degrees that the neck comes down to graze.
    float stoop = 60;
    /// Degrees that it rises on its hind legs to strike.
    float rearing = 12;
};

/// The jointed model, with the clips idle, graze, walk, run, attack, hit and die.
Model quadruped(const Quadruped& animal);

} // namespace art
