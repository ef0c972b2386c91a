/*
 * Finds what a weapon can lock on: objects with a target tag are filtered by angle, distance and
 * life, then sorted so that callers can simply take the front one.
 */
#include "weapons/launchers/weapon_base.h"

#include <algorithm>

#include "battle/enemies/common_enemy_behaviour.h"
#include "platform/scene/find.h"

namespace redoubt {

namespace {

/// The fallen keep their tag until they are removed.
bool isDead(const SceneObject& target) {
    const Ref<CommonEnemyBehaviour> enemy = target.get<CommonEnemyBehaviour>();
    // An object without the enemy component counts as living, so other tagged things can be
    // targets too.
    return enemy && enemy->isDead;
}

} // namespace

float WeaponBase::alignmentWith(const SceneObject& other) const {
    // 1 is dead ahead, 0 is square to the side and below 0 is behind; 0.5 stands for 60 degrees.
    return glm::dot(object().forward(), unit(other.position() - object().position()));
}

float WeaponBase::distanceTo(const SceneObject& other) const {
    return glm::distance(object().position(), other.position());
}

std::vector<Ref<SceneObject>> WeaponBase::targetsAhead(float leastAlignment, float range) const {
    std::vector<Ref<SceneObject>> found;
    for (const std::string& tag : TargetTag)
        for (const Ref<SceneObject>& candidate : findAllByTag(tag))
            if (alignmentWith(*candidate) >= leastAlignment && distanceTo(*candidate) < range && !isDead(*candidate))
                found.push_back(candidate);
    std::ranges::stable_sort(found, {}, [this](const Ref<SceneObject>& target) { return distanceTo(*target); });
    return found;
}

} // namespace redoubt
