#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace redoubt {

/// Triangles with the tree that makes them quick to search. Colliders share one at any scale.
struct TriangleSet {
    TriangleSet(std::span<const Vec3> points, std::span<const std::uint32_t> indices);

    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    btTriangleIndexVertexArray array;
    btBvhTriangleMeshShape tree;
};

struct ColliderShape {
    std::unique_ptr<btCollisionShape> solid;
    Quat turn = noRotation;
};

struct Pose {
    Vec3 position;
    Quat rotation = noRotation;
};

/// What Bullet holds of a collider. An active one stands in the world by itself, or is a part of a simulated
/// body, or is a projectile and in neither; `object` follows the scene object in every case.
struct ColliderProxy {
    Collider* collider = nullptr;
    btCollisionObject object;
    ColliderShape shape;
    Vec3 scale;
    RigidBody* partOf = nullptr;
    bool queued = false;
    std::vector<Ref<Collider>> ignored;

    // For a projectile: how far it has been swept, and what it lies against.
    Vec3 sweptTo;
    Ref<Collider> struck;

    bool standsAlone() const { return object.getBroadphaseHandle() != nullptr; }
};

/// What Bullet holds of a body, which is in its world only while it is simulated.
struct BodyProxy {
    btCompoundShape shape{false};
    btRigidBody body{1, nullptr, &shape};
    std::vector<Collider*> parts;
    Vec3 massOffset;       ///< From the object's origin to the centre of mass, in the object's axes.
    float innerRadius = 0; ///< Of the thinnest part.
    int depth = 0;         ///< In the tree: parents are placed before their children.
    bool queued = false;
    Pose previous, current, shown;

    bool isSimulated() const { return body.getBroadphaseHandle() != nullptr; }
};

} // namespace redoubt
