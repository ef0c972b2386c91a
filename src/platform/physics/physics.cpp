/*
 * Answers questions about the colliders in the physics world and sets which of them may meet. The
 * queries first ask the world for candidates near the region, then filter by layer, and leave the
 * exact test to the geometry helpers. Ray and line casts are both sphere casts in the end, with a
 * radius of zero. The layer and ignore rules are kept in the world and in the colliders' proxies.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/private/bullet_math.h"
#include "platform/physics/private/geometry.h"
#include "platform/physics/private/physics_world.h"

namespace redoubt {

namespace {

/// An unlimited cast ends here, beyond any level.
constexpr float longestCast = 5000;

// No mask means the default layers, while an explicit mask of 0 matches nothing.
bool isIn(const Collider& collider, std::optional<LayerMask> mask) {
    return mask.value_or(defaultLayers()) & maskOf(collider.object().layer());
}

const btCollisionObject& solidOf(const Collider& collider) {
    return PhysicsWorld::proxyOf(collider).object;
}

} // namespace

std::optional<RayHit> raycast(Ray ray, float distance, std::optional<LayerMask> mask) {
    return sphereCast(ray, 0, distance, mask);
}

// The direction need not have length 1, as `sphereCast` normalizes it. Two equal points give no
// direction and so no hit.
std::optional<RayHit> linecast(Vec3 from, Vec3 to, std::optional<LayerMask> mask) {
    return raycast({from, to - from}, glm::distance(from, to), mask);
}

std::optional<RayHit> sphereCast(Ray ray, float radius, float distance, std::optional<LayerMask> mask) {
    ray.direction = unit(ray.direction);
    distance = std::min(distance, longestCast);
    if (ray.direction == Vec3() || distance <= 0) return std::nullopt;

    std::optional<RayHit> nearest;
    for (Collider* collider : physicsWorld().collidersAlong(ray.origin, ray.at(distance), radius)) {
        if (!isIn(*collider, mask)) continue;
        const auto impact = radius > 0
                                ? geometry::castSphere(ray.origin, radius, ray.direction, distance, solidOf(*collider))
                                : geometry::castRay(ray.origin, ray.direction, distance, solidOf(*collider));
        if (!impact || impact->startedInside) continue;
        // Shortening the cast makes the nearest hit win: after one at 3, later candidates are
        // tested only up to 3.
        distance = impact->distance;
        // The ray point is the sphere's center at impact; going back along the normal by the
        // radius gives the point touched. `distance` is how far the center travelled.
        nearest =
            RayHit{collider, collider->object(), ray.at(distance) - impact->normal * radius, impact->normal, distance};
    }
    return nearest;
}

std::vector<Ref<Collider>> overlapSphere(Vec3 center, float radius, std::optional<LayerMask> mask) {
    const btSphereShape sphere(radius);
    std::vector<Ref<Collider>> found;
    for (Collider* collider : physicsWorld().collidersNear(center - radius, center + radius))
        if (isIn(*collider, mask) && geometry::overlaps(sphere, toBullet(center, noRotation), solidOf(*collider)))
            found.emplace_back(collider);
    // Nearest first, measured to the origin of each solid and not to its surface, so a wide floor
    // underfoot may come after a small crate.
    std::ranges::stable_sort(found, {}, [&](const Ref<Collider>& collider) {
        return solidOf(*collider).getWorldTransform().getOrigin().distance2(toBullet(center));
    });
    return found;
}

std::vector<Vec3> solidTriangles(const Bounds& area, LayerMask mask) {
    std::vector<Vec3> corners;
    for (const Collider* collider : physicsWorld().collidersNear(area.min, area.max))
        if (isIn(*collider, mask) && !PhysicsWorld::proxyOf(*collider).partOf)
            geometry::appendTriangles(solidOf(*collider), area.min, area.max, corners);
    return corners;
}

void setDefaultLayers(LayerMask mask) {
    physicsWorld().defaultLayers = mask;
}

LayerMask defaultLayers() {
    return physicsWorld().defaultLayers;
}

void setLayersMet(int layer, LayerMask others) {
    auto& met = physicsWorld().layersMet;
    // Keeps the table symmetric. If layer 2 is to meet 0 and 3, rows 0 and 3 gain layer 2 and the
    // other rows lose it; row 2 itself is then replaced whole.
    for (int other = 0; other < std::ssize(met); ++other)
        met[other] = others & maskOf(other) ? met[other] | maskOf(layer) : met[other] & ~maskOf(layer);
    met.at(layer) = others;
}

void ignoreCollision(Collider& a, Collider& b) {
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        auto& ignored = PhysicsWorld::proxyOf(*one).ignored;
        // Drops entries whose collider is gone, and an earlier entry for this same pair, so
        // repeated calls do not make the list grow.
        std::erase_if(ignored, [other = other](const Ref<Collider>& entry) { return !entry || entry.get() == other; });
        ignored.emplace_back(other);
        // Contacts that Bullet already holds for the pair go with it.
        if (one->isActive() && PhysicsWorld::proxyOf(*one).partOf) physicsWorld().withdraw(*one);
    }
}

} // namespace redoubt
