/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's; a Quat is built
 * with w first and a btQuaternion with w last, so the order changes.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/math.h"

namespace redoubt {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform(toBullet(rotation), toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace redoubt
