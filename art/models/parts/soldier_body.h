#pragma once

#include <vector>

#include "kit/model.h"

namespace art {

/// Where a soldier's joints are at rest, on his right side. He stands straight, with his arms hanging.
namespace joints {

constexpr Vec3 hips{0, 0.98f, 0}, waist{0, 1.06f, 0}, chest{0, 1.08f, 0}, neck{0, 1.54f, 0};
constexpr Vec3 shoulder{0.225f, 1.45f, 0}, elbow{0.225f, 1.16f, 0}, palm{0.225f, 0.84f, 0};
constexpr Vec3 hip{0.105f, 0.93f, 0}, knee{0.105f, 0.51f, 0}, ankle{0.105f, 0.09f, 0};
/// Where the weapon's grip waits, clear of the body, for a clip to put it in his hand.
constexpr Vec3 grip{0.12f, 1.2f, 0.45f};

constexpr Vec3 left(Vec3 joint) {
    return {-joint.x, joint.y, joint.z};
}

} // namespace joints

struct Uniform {
    Colour jacket, trousers, gear;
    /// Tells friend from foe: scarf, shoulder flashes and hat bands.
    Colour accent;
    /// How far the camouflage patches differ from the cloth.
    float camouflage = 0.16f;
    /// Widens the chest and arms.
    float bulk = 1;
};

/// The jointed body, with bare "head" and "chest" parts to be dressed and no weapon.
Model soldierBody(const Uniform& uniform);

// All of these are in the space of the body at rest.
Mesh helmetedHead(const Uniform& uniform, Colour skin);
std::vector<Mesh> soldierHeads(const Uniform& uniform);
Mesh plateCarrier(const Uniform& uniform);
std::vector<Mesh> soldierVests(const Uniform& uniform);
Mesh pouch(Vec3 size, Colour colour);

} // namespace art
