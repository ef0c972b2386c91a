#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

// Casts and overlaps see the solid colliders where their objects are now. A cast ignores a collider that it starts
// inside. With no mask they see the default layers.

namespace redoubt {

constexpr float gravityPull = 9.81f;

struct RayHit {
    Ref<Collider> collider;
    Ref<SceneObject> object; ///< The collider's own object.
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The ray's direction may have any length.
std::optional<RayHit> raycast(Ray ray, float distance = unlimited, std::optional<LayerMask> mask = {});
std::optional<RayHit> linecast(Vec3 from, Vec3 to, std::optional<LayerMask> mask = {});
std::optional<RayHit> sphereCast(Ray ray, float radius, float distance, std::optional<LayerMask> mask = {});
/// Nearest first.
std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, std::optional<LayerMask> mask = {});
/// The corners, three at a time, of the triangles near `area` of the colliders that no force moves.
std::vector<Vec3> solidTriangles(const Bounds& area, LayerMask mask);

/// The layers that a cast with no mask sees; all of them at first.
void setDefaultLayers(LayerMask mask);
LayerMask defaultLayers();
/// Says which layers one layer meets, and so the reverse too; all of them at first. It decides contacts and
/// triggers, and what stops projectiles and characters.
void setLayersMet(int layer, LayerMask others);
/// Keeps two colliders from meeting until either is deactivated.
void ignoreCollision(Collider& a, Collider& b);

} // namespace redoubt
