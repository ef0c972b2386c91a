/*
 * Finds where a ray or a moving ball first meets one collision object, where a convex shape comes
 * near it, and which triangles make it up. Rays at boxes, spheres and capsules are turned into the
 * shape's axes and solved directly, while meshes go through Bullet's ray test. Touches come from
 * Bullet's nearest-point search, run on a convex obstacle itself or on a mesh's nearby triangles
 * one by one, and an overlap is a touch found with no reach. Nothing is kept between calls.
 */
#include "platform/physics/private/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <algorithm>
#include <cmath>

#include "platform/physics/private/bullet_math.h"

namespace redoubt::geometry {

namespace {

// Rays against simple shapes are solved here, in the shape's own axes: Bullet's iterative cast is centimetres off
// over a rifle's range, and cannot tell that it started inside.

std::optional<Impact> rayAgainstBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
    if (glm::all(glm::lessThan(glm::abs(origin), halfSize))) return Impact{0, -direction, true};
    Impact entry{-1, {}};
    float exit = BT_LARGE_FLOAT;
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by almost nothing would blow up. Such a ray either stays outside this pair of
        // faces for good or is not limited by them.
        if (std::abs(direction[axis]) < 1e-9f) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        // The ray enters by the face that looks against it and leaves by the opposite one. From x
        // = -5 along +x with a half size of 1, side is -1, the entry (-1 + 5) / 1 = 4 and the exit
        // 6.
        const float side = direction[axis] > 0 ? -1 : 1;
        const float distance = (side * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
        if (distance > entry.distance) {
            entry = {distance, {}};
            entry.normal[axis] = side;
        }
    }
    // The latest entry counts, and the ray misses if it has left another pair of faces before
    // that. A negative entry means that the box is behind.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// For an origin outside the ball.
std::optional<Impact> rayAgainstBall(Vec3 origin, Vec3 direction, float radius) {
    // This is the distance along the ray to its point closest to the centre, and needs a unit
    // direction. From (0, 0, -5) along +z at radius 2 it is 5, the half chord is 2 and the hit is
    // at 3.
    const float nearest = -glm::dot(origin, direction);
    const Vec3 miss = origin + direction * nearest;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (nearest < 0 || halfChordSquared < 0) return std::nullopt;
    const float distance = nearest - std::sqrt(halfChordSquared);
    return Impact{distance, glm::normalize(origin + direction * distance)};
}

/// An upright capsule whose caps are centred `halfLength` above and below its middle. With 0 it is a sphere.
std::optional<Impact> rayAgainstCapsule(Vec3 origin, Vec3 direction, float radius, float halfLength) {
    const auto spineAt = [&](float y) { return Vec3(0, std::clamp(y, -halfLength, halfLength), 0); };
    if (glm::distance(origin, spineAt(origin.y)) < radius) return Impact{0, -direction, true};

    // The height at which the ray enters the endless cylinder tells which of the three parts it can meet first.
    float entryHeight = origin.y;
    const Vec3 flatOrigin(origin.x, 0, origin.z), flatDirection(direction.x, 0, direction.z);
    // An origin within the cylinder but outside the capsule lies beyond one end, so its own height
    // picks the cap.
    if (glm::length(flatOrigin) >= radius) {
        const float flatSpeed = glm::length(flatDirection);
        auto side = flatSpeed > 1e-6f ? rayAgainstBall(flatOrigin, flatDirection / flatSpeed, radius) : std::nullopt;
        if (!side) return std::nullopt;
        // The flat distance becomes one along the true ray: with direction (0.6, 0.8, 0), 3 across
        // is 5 along, and the ray has risen 4 by then.
        side->distance /= flatSpeed;
        entryHeight += direction.y * side->distance;
        if (std::abs(entryHeight) <= halfLength) return side;
    }
    return rayAgainstBall(origin - spineAt(entryHeight), direction, radius);
}

std::optional<Impact> impactOf(float fraction, const btVector3& normal, Vec3 direction, float length) {
    // This comes before the normal is read, as a cast that met nothing leaves the fraction at 1
    // and the normal unset.
    if (fraction >= 1) return std::nullopt;
    const Vec3 unit = glm::normalize(fromBullet(normal));
    return Impact{fraction * length, glm::dot(unit, direction) > 0 ? -unit : unit};
}

std::optional<Impact> rayAgainstMesh(Vec3 origin, Vec3 direction, float length, const btCollisionObject& mesh) {
    // Only the stretch of the ray that crosses the mesh's bounds is cast, which keeps far hits precise.
    btVector3 center;
    btScalar radius;
    mesh.getCollisionShape()->getBoundingSphere(center, radius);
    // The hit fraction is later multiplied by this same shortened length. A ray of 1000 at a mesh
    // 50 away with radius 5 is cast for 55.
    length = std::min(length, glm::distance(origin, fromBullet(mesh.getWorldTransform() * center)) + radius);

    // Bullet has no fast ray for a scaled mesh, so the ray is scaled instead.
    const auto& scaled = static_cast<const btScaledBvhTriangleMeshShape&>(*mesh.getCollisionShape());
    const btTransform& pose = mesh.getWorldTransform();
    // Moving and scaling keep proportions along a line, so a fraction found in the unscaled mesh
    // holds for the world ray too.
    const btVector3 from = pose.invXform(toBullet(origin)) / scaled.getLocalScaling();
    const btVector3 to = pose.invXform(toBullet(origin + direction * length)) / scaled.getLocalScaling();
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(toBullet(fromBullet(from), Quat()), toBullet(fromBullet(to), Quat()),
                                    const_cast<btCollisionObject*>(&mesh), scaled.getChildShape(),
                                    btTransform::getIdentity(), result);
    if (!result.hasHit()) return std::nullopt;
    // Normals take the inverse scale to stay square to the surface: with scale (2, 1, 1), (1, 1,
    // 0) becomes (0.5, 1, 0). impactOf restores the unit length.
    const btVector3 normal = pose.getBasis() * (result.m_hitNormalWorld / scaled.getLocalScaling());
    return impactOf(result.m_closestHitFraction, normal, direction, length);
}

// GJK measures the gap between separate shapes, and the penetration solver takes over when they
// overlap. Bullet's distance is then negative, so -0.02 becomes a depth of 0.02.
std::optional<Touch> nearestPoints(const btConvexShape& shape, const btTransform& pose, const btConvexShape& obstacle,
                                   const btTransform& obstaclePose) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&shape, &obstacle, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = pose;
    input.m_transformB = obstaclePose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    if (!result.m_hasResult) return std::nullopt;
    return Touch{fromBullet(result.m_pointInWorld), fromBullet(result.m_normalOnBInWorld), -result.m_distance};
}

/// Calls `visit` with the world corners of each triangle of a mesh that lies near a box of the world.
template <class Visit>
void forEachTriangle(const btCollisionObject& mesh, const btVector3& low, const btVector3& high, Visit visit) {
    struct Visitor : btTriangleCallback {
        Visitor(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override {
            visit(pose * corners[0], pose * corners[1], pose * corners[2]);
        }
        const btTransform& pose;
        Visit& visit;
    } visitor(mesh.getWorldTransform(), visit);
    btVector3 localLow, localHigh;
    // The box grows when it is turned into the mesh's axes, so triangles somewhat outside it may
    // be visited too.
    btTransformAabb(low, high, 0, mesh.getWorldTransform().inverse(), localLow, localHigh);
    static_cast<const btConcaveShape*>(mesh.getCollisionShape())->processAllTriangles(&visitor, localLow, localHigh);
}

} // namespace

std::optional<Impact> castRay(Vec3 origin, Vec3 direction, float length, const btCollisionObject& obstacle) {
    const btCollisionShape* shape = obstacle.getCollisionShape();
    if (shape->isConcave()) return rayAgainstMesh(origin, direction, length, obstacle);

    const btTransform& pose = obstacle.getWorldTransform();
    origin = fromBullet(pose.invXform(toBullet(origin)));
    // With the vector on the left this applies the inverse rotation. The pose does not scale, so
    // distances found here are world distances.
    direction = fromBullet(toBullet(direction) * pose.getBasis());
    std::optional<Impact> impact;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto* box = static_cast<const btBoxShape*>(shape);
        impact = rayAgainstBox(origin, direction, fromBullet(box->getHalfExtentsWithMargin()));
    } else if (shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        impact = rayAgainstCapsule(origin, direction, static_cast<const btSphereShape*>(shape)->getRadius(), 0);
    } else {
        // Any other convex shape is taken to be a capsule along y, without a check.
        const auto* capsule = static_cast<const btCapsuleShape*>(shape);
        impact = rayAgainstCapsule(origin, direction, capsule->getRadius(), capsule->getHalfHeight());
    }
    if (!impact || impact->distance > length) return std::nullopt;
    impact->normal = fromBullet(pose.getBasis() * toBullet(impact->normal));
    return impact;
}

std::optional<Impact> castSphere(Vec3 origin, float radius, Vec3 direction, float length,
                                 const btCollisionObject& obstacle) {
    const btSphereShape sphere(radius);
    const btTransform from = toBullet(origin, Quat()), to = toBullet(origin + direction * length, Quat());
    // The sweep below never marks a start inside, so convex obstacles are tested for it first.
    if (obstacle.getCollisionShape()->isConvex() && overlaps(sphere, from, obstacle)) {
        return Impact{0, -direction, true};
    }
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, const_cast<btCollisionObject*>(&obstacle),
                                        obstacle.getCollisionShape(), obstacle.getWorldTransform(), result, 0);
    return impactOf(result.m_closestHitFraction, result.m_hitNormalWorld, direction, length);
}

void findTouches(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& obstacle, float reach,
                 std::vector<Touch>& touches) {
    const auto test = [&](const btConvexShape& piece, const btTransform& piecePose) {
        const auto touch = nearestPoints(shape, pose, piece, piecePose);
        // With a reach of 0.1, a gap of 0.05 is kept and one of 0.2 dropped. With 0, shapes that
        // just touch do not count.
        if (touch && touch->depth > -reach) touches.push_back(*touch);
    };
    if (obstacle.getCollisionShape()->isConvex()) {
        return test(static_cast<const btConvexShape&>(*obstacle.getCollisionShape()), obstacle.getWorldTransform());
    }
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    const btVector3 slack(reach, reach, reach);
    forEachTriangle(obstacle, low - slack, high + slack, [&](btVector3 a, btVector3 b, btVector3 c) {
        btTriangleShape triangle(a, b, c);
        // Bullet's default margin would thicken the triangle and report touches too soon.
        triangle.setMargin(0);
        test(triangle, btTransform::getIdentity());
    });
}

bool overlaps(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& obstacle) {
    std::vector<Touch> touches;
    findTouches(shape, pose, obstacle, 0, touches);
    return !touches.empty();
}

void appendTriangles(const btCollisionObject& obstacle, Vec3 low, Vec3 high, std::vector<Vec3>& corners) {
    const auto append = [&](btVector3 a, btVector3 b, btVector3 c) {
        corners.insert(corners.end(), {fromBullet(a), fromBullet(b), fromBullet(c)});
    };
    if (obstacle.getCollisionShape()->isConcave()) {
        return forEachTriangle(obstacle, toBullet(low), toBullet(high), append);
    }
    // The requested box narrows only meshes; a convex obstacle gives all 12 triangles of its own
    // box.
    btVector3 min, max;
    obstacle.getCollisionShape()->getAabb(btTransform::getIdentity(), min, max);
    // Bits 1, 2 and 4 choose the far end on x, y and z, so corner 5 is far on x and z but near on
    // y.
    const auto corner = [&](int bits) {
        return obstacle.getWorldTransform() *
               btVector3((bits & 1 ? max : min).x(), (bits & 2 ? max : min).y(), (bits & 4 ? max : min).z());
    };
    // Each face lists its corners around the rim, so its two triangles share a diagonal. All six
    // wind the same way, which a reordered face would break.
    constexpr int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& face : faces) {
        append(corner(face[0]), corner(face[1]), corner(face[2]));
        append(corner(face[0]), corner(face[2]), corner(face[3]));
    }
}

} // namespace redoubt::geometry
