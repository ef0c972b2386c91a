/*
 * Spreads a blast's damage over time: the colliders in reach are gathered once and ordered, then
 * enemies are hit one collider at a time with a short pause after each. Other things come first
 * and take their damage or push without a pause. `pushBodies` is the plain variant, which pushes
 * everything in reach at once and hurts nothing.
 */
#include "weapons/projectiles/area_damage.h"

#include <algorithm>
#include <map>

#include "battle/enemies/common_enemy_behaviour.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "weapons/props/obstacle_explosion.h"

namespace redoubt {

namespace {

constexpr float enemyDamage = 200;
constexpr float lift = 3;

struct Timing {
    float destroyDelay;
    float pause;
};

Timing timingOf(Blast::Manner manner) {
    // The rows are indexed by the value of `Blast::Manner`, so their order must match it and a new
    // manner needs a row of its own.
    constexpr Timing timings[] = {{0.25f, 0.03f}, {0.2f, 0.02f}, {0.4f, 0.035f}};
    return timings[static_cast<int>(manner)];
}

/// One collider of each thing comes before the second of any: a soldier has a dozen, and a blast that is cut short
/// must not have spent itself on the first of them.
std::vector<Ref<Collider>> collidersInTurns(Vec3 center, float radius) {
    std::vector<Ref<Collider>> colliders = overlapSphere(center, radius);
    std::map<const SceneObject*, int> seen;
    std::map<const Collider*, int> turn;
    for (const Ref<Collider>& collider : colliders) {
        SceneObject& root = collider->object().root();
        // Enemy colliders are numbered from 1 within their root and all others get 0. Soldiers A
        // with three and B with two, found as A A A B B, are thus hit as A B A B A, after
        // everything that is not an enemy.
        turn[collider.get()] = root.hasTag("Enemy") ? ++seen[&root] : 0;
    }
    // A stable sort keeps the order of the physics query within each turn.
    std::ranges::stable_sort(colliders, {}, [&](const Ref<Collider>& collider) { return turn[collider.get()]; });
    return colliders;
}

void push(const Ref<Collider>& collider, Vec3 center, float radius, float force) {
    if (const auto body = collider ? collider->body() : nullptr) body->addExplosionForce(force, center, radius, lift);
}

void throwByGrenade(Collider& collider, Vec3 center, float force) {
    constexpr float personMass = 80, radius = 10, grenadeLift = 2;
    // Something without a body is given one of 80 here, as the force would have nothing to act on.
    RigidBody& body = collider.body() ? *collider.body() : collider.object().add<RigidBody>(personMass);
    body.addExplosionForce(force, center, radius, grenadeLift);
}

void damageObstacle(const SceneObject& object, const Blast& blast) {
    if (blast.obstacleDamage <= 0 || !object.hasTag(blast.obstacleTag)) return;
    if (const auto obstacle = object.get<ObstacleExplosion>()) obstacle->setDamage(blast.obstacleDamage);
}

} // namespace

// Both parameters are taken by value because the routine outlives the call: references could
// dangle after the first pause.
Routine areaDamage(Vec3 center, Blast blast) {
    using enum Blast::Manner;
    const Timing timing = timingOf(blast.manner);
    const std::vector<Ref<Collider>> colliders = collidersInTurns(center, blast.radius);
    for (const Ref<Collider>& collider : colliders) {
        // The list is made before the pauses, so a collider may have been destroyed by the time
        // its turn comes.
        if (!collider) continue;
        const SceneObject& root = collider->object().root();
        if (!root.hasTag("Enemy")) {
            damageObstacle(collider->object(), blast);
            if (blast.manner == barrel) push(collider, center, blast.radius, blast.push);
            continue;
        }

        const Ref<CommonEnemyBehaviour> enemy = root.get<CommonEnemyBehaviour>();
        // A grenade passes over the dead, so an enemy killed by its first collider is neither hit
        // nor thrown again through the others. The other manners go on hitting.
        if (!enemy || (blast.manner == grenade && enemy->isDead)) continue;
        // The damage is dealt for each collider and not once for each enemy: three colliders in
        // reach can mean 600.
        enemy->ApplyDamage(enemyDamage, "normal", timing.destroyDelay, blast.manner != grenade);
        if (blast.manner == shell) push(collider, center, blast.radius, blast.push);
        // Tested again, because the damage just dealt may have removed the collider.
        if (blast.manner == grenade && collider) throwByGrenade(*collider, center, blast.push);
        // Only enemy colliders cost time: 20 of them at a pause of 0.03 take about 0.6 seconds.
        co_await seconds(timing.pause);
        // A barrel pushes after the pause, when the collider may be gone; `push` then does
        // nothing.
        if (blast.manner == barrel) push(collider, center, blast.radius, blast.push);
    }
}

void pushBodies(Vec3 center, float radius, float force) {
    // Unlike the search in `collidersInTurns`, this one names `allLayers` explicitly.
    for (const Ref<Collider>& collider : overlapSphere(center, radius, allLayers))
        push(collider, center, radius, force);
}

} // namespace redoubt
