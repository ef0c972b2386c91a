/*
 * Advances the simulation by one fixed step and carries the results back to the scene. step()
 * hands velocities to Bullet, lets it solve, reads contacts and poses, places the objects, then
 * sweeps projectiles along the path they covered. Contacts and trigger overlaps are told to
 * components after that. The pairs in touching_ and overlapping_ last from one step to the next,
 * which is how a new meeting is told from a lasting one.
 */
#include <algorithm>

#include "platform/physics/private/bullet_math.h"
#include "platform/physics/private/geometry.h"
#include "platform/physics/private/physics_world.h"

namespace redoubt {

namespace {

/// Bullet keeps contact points for a while after they part; nearer than this they count as touching.
constexpr float touchingDistance = 0.01f;
/// A stopped projectile lies this far short of the surface, so that it is still on its own side.
constexpr float standOff = 0.005f;

/// Runs a hook on the collider's object and on its body's.
template <class Hook, class Argument>
void tell(const Ref<Collider>& collider, Hook hook, Argument& argument) {
    if (!collider) return;
    SceneObject& own = collider->object();
    // Looked up before any hook runs, because a hook on the collider's own object may destroy the
    // collider. The second delivery is skipped when both are one object, which would otherwise
    // hear of it twice.
    const Ref<RigidBody> body = collider->body();
    own.deliver(hook, argument);
    if (body && &body->object() != &own) body->object().deliver(hook, argument);
}

// A collider that is part of no simulated body counts as standing still, even while its object is
// moved by hand.
Vec3 velocityOf(const Collider& collider) {
    const RigidBody* body = PhysicsWorld::proxyOf(collider).partOf;
    return body ? body->velocity() : Vec3();
}

} // namespace

void PhysicsWorld::step() {
    catchUp();
    linkJoints();
    Meetings touching;
    if (!simulated_.empty()) {
        for (RigidBody* body : simulated_) handOver(*body);
        // With zero substeps Bullet advances by exactly the time given, rather than dividing it
        // into ticks of its own.
        bullet_.stepSimulation(stepTime, 0);
        // Must come before takeBack, while velocity_ still holds the speed from before the solve.
        // A body that lands at 5 is then reported at 5, not at the near zero that is left
        // afterwards.
        gatherContacts(touching);
        for (RigidBody* body : simulated_) takeBack(*body, touching);
        // Puts objects at the end of the step, not between two, so that sweeps and hooks see the
        // newest poses.
        show(1);
    }

    // Swapped only now, since gatherContacts still needs the pairs of the last step. With nothing
    // simulated the new map is empty and the old pairs lapse.
    const Meetings before = std::exchange(touching_, std::move(touching));
    sweepProjectiles(true);
    for (const auto& [pair, meeting] : touching_)
        if (!before.contains(pair)) report(meeting);
    reportTriggers();
}

// Forces, gravity, drag and the spin limit are applied here, and Bullet receives finished
// velocities. The body's own velocity_ stays as it was until takeBack.
void PhysicsWorld::handOver(RigidBody& body) {
    btRigidBody& simulated = body.proxy_->body;
    // Sleep saves nothing for a body that touches nothing, and would stop a slow one in mid-air.
    if (std::exchange(body.disturbed_, false) || body.proxy_->parts.empty()) simulated.activate(true);
    // Emptied before the sleep test, so that nothing is left over for a later step.
    const Vec3 force = std::exchange(body.force_, {}), torque = std::exchange(body.torque_, {});
    if (!simulated.isActive()) return;

    const Vec3 acceleration = force / body.mass_ - worldUp * (body.useGravity ? gravityPull : 0);
    // The clamp makes a heavy drag stop the body instead of reversing it: a loss of 1.5 in one
    // step gives a factor of 0, not -0.5.
    const Vec3 velocity = (body.velocity_ + acceleration * stepTime) * clamp01(1 - body.drag * stepTime);
    Vec3 spin = body.angularVelocity_ + fromBullet(simulated.getInvInertiaTensorWorld() * toBullet(torque)) * stepTime;
    spin *= body.freezeRotation ? 0 : clamp01(1 - body.angularDrag * stepTime);
    if (glm::length(spin) > body.maxAngularSpeed) spin = unit(spin) * body.maxAngularSpeed;

    simulated.setLinearVelocity(toBullet(velocity));
    simulated.setAngularVelocity(toBullet(spin));
    // Zero spin alone would not do for a frozen body, since contacts could still turn it during
    // the solve.
    simulated.setAngularFactor(body.freezeRotation ? 0 : 1);
    simulated.setFriction(body.friction);
    simulated.setRestitution(body.bounciness);
}

void PhysicsWorld::takeBack(RigidBody& body, Meetings& touching) {
    BodyProxy& proxy = *body.proxy_;
    // Done for sleeping bodies too: their two poses become equal, which show() takes as a sign of
    // rest.
    proxy.previous = proxy.current;
    body.velocity_ = fromBullet(proxy.body.getLinearVelocity());
    body.angularVelocity_ = fromBullet(proxy.body.getAngularVelocity());
    if (!proxy.body.isActive()) return;

    const btTransform& pose = proxy.body.getWorldTransform();
    proxy.current.rotation = fromBullet(pose.getRotation());
    // Bullet's origin is the centre of mass. With an offset of (0, 1, 0), no rotation and a centre
    // at height 3, the object lies at height 2.
    proxy.current.position = fromBullet(pose.getOrigin()) - proxy.current.rotation * proxy.massOffset;
    stopAtWalls(body, touching);
}

// Bullet pushes a body out of a wall on whichever side its centre is, so the centre must never cross one:
// neither in one fast step, nor by creeping as a thin body rocks from end to end.
void PhysicsWorld::stopAtWalls(RigidBody& body, Meetings& touching) {
    BodyProxy& proxy = *body.proxy_;
    const Vec3 from = proxy.previous.position + proxy.previous.rotation * proxy.massOffset;
    const Vec3 to = fromBullet(proxy.body.getWorldTransform().getOrigin());
    const float travel = glm::distance(from, to);
    if (proxy.parts.empty() || travel == 0) return;

    Collider& part = *proxy.parts.front();
    const Vec3 direction = (to - from) / travel;
    // Looks a quarter of the inner radius past the new centre, to catch one that is about to
    // cross. A travel of 0.1 with a radius of 0.2 searches 0.15.
    geometry::Impact nearest{travel + proxy.innerRadius / 4, {}};
    Collider* wall = nullptr;
    // Each hit shortens the next cast, so the last wall found is the nearest. Parts of simulated
    // bodies are passed over, as are walls that the ray starts inside.
    for (Collider* other : collidersAlong(from, from + direction * nearest.distance)) {
        if (other->proxy_->partOf || !meet(part, *other)) continue;
        const auto impact = geometry::castRay(from, direction, nearest.distance, other->proxy_->object);
        if (!impact || impact->startedInside) continue;
        nearest = *impact;
        wall = other;
    }
    if (!wall) return;

    const Vec3 point = from + direction * nearest.distance;
    const float speed = std::max(0.0f, -glm::dot(body.velocity_, nearest.normal));
    const Vec3 glide = body.velocity_ + nearest.normal * speed;
    // A velocity of (3, -4, 0) onto a floor has speed 4 and glide (3, 0, 0). Friction 0.5 takes 2
    // from the glide and bounciness 0.25 returns 1 upwards, which leaves (1, 1, 0).
    body.velocity_ = moveTowards(glide, Vec3(), speed * body.friction) + nearest.normal * speed * body.bounciness;
    // Left slightly sunk in, so that Bullet takes the contact over.
    const Vec3 shift = point + nearest.normal * (proxy.innerRadius * 0.9f) - to;
    putAt(proxy, {proxy.current.position + shift, proxy.current.rotation});
    // If Bullet already gave a contact for this pair, that one stays. Sorting the ids gives the
    // same key whichever collider comes first.
    touching.emplace(std::minmax({part.id(), wall->id()}), Meeting{part, wall, point, nearest.normal, speed});
}

// A share of 0 shows the pose before the last step, and 1 the pose after it.
void PhysicsWorld::show(float share) {
    // What a contact's handler has placed by hand must not be overwritten.
    if (!simulated_.empty()) catchUp();
    for (RigidBody* body : simulated_) {
        BodyProxy& proxy = *body->proxy_;
        SceneObject& object = body->object();
        const Pose &from = proxy.previous, &to = proxy.current;
        const bool atRest = !proxy.body.isActive() && from.position == to.position;
        if (atRest && !proxy.queued) continue;
        object.place(lerp(from.position, to.position, share), slerp(from.rotation, to.rotation, share));
        proxy.shown = {object.position(), object.rotation()};
    }
}

void PhysicsWorld::sweepProjectiles(bool withBodies) {
    if (projectiles_.empty()) return;
    catchUp();
    // Strikes are reported after the loop, because a hook may add or remove projectiles while
    // projectiles_ is being walked.
    std::vector<Meeting> strikes;
    for (Collider* projectile : projectiles_) {
        ColliderProxy& proxy = *projectile->proxy_;
        const Ref<RigidBody> body = projectile->body();
        const bool simulated = body && body->proxy_->isSimulated();
        if (simulated && !withBodies) continue;

        SceneObject& moved = simulated ? body->object() : projectile->object();
        // A simulated body starts from its pose before the step, any other projectile from where
        // its last sweep ended.
        const Vec3 from = simulated ? body->proxy_->previous.position : proxy.sweptTo;
        const Vec3 to = proxy.sweptTo = moved.position();
        if (from == to) continue;
        auto strike = sweep(*projectile, from, to);
        // Replaced after every move, also by nothing. Pressing on against the same collider is
        // therefore reported once, but striking it again after a free move counts anew.
        const Ref<Collider> before = std::exchange(proxy.struck, strike ? strike->b : nullptr);
        if (!strike) continue;

        // A shot from x = 0 that strikes at x = 10 rests at 9.995, and its next sweep starts
        // there, on the near side.
        proxy.sweptTo = moveTowards(strike->point, from, standOff);
        moved.setPosition(proxy.sweptTo);
        if (simulated) {
            // Read before stop() clears the velocity.
            strike->speed = glm::length(body->velocity());
            body->stop();
        }
        if (strike->b != before) strikes.push_back(*strike);
    }
    std::ranges::for_each(strikes, report);
}

// Unlike a cast, this counts a collider that it starts inside: a running soldier may have stepped onto the bullet.
std::optional<PhysicsWorld::Meeting> PhysicsWorld::sweep(Collider& projectile, Vec3 from, Vec3 to) {
    const Ray ray{from, unit(to - from)};
    float reach = glm::distance(from, to);
    std::optional<Meeting> strike;
    for (Collider* other : collidersAlong(from, to)) {
        if (!meet(projectile, *other) || other->object().isWithin(projectile.object())) continue;
        if (const auto impact = geometry::castRay(from, ray.direction, reach, other->proxy_->object)) {
            // Shortening the reach leaves the nearest hit: after hits at 8 and 5, a collider at 6
            // is no longer found.
            reach = impact->distance;
            strike = Meeting{projectile, other, ray.at(reach), impact->normal};
        }
    }
    return strike;
}

void PhysicsWorld::gatherContacts(Meetings& touching) {
    const auto partOf = [](const btCollisionObject& object, int index) {
        const auto parts = collidersOf(object);
        // The index is a child for a compound but may be a triangle for a mesh, or -1, which turns
        // huge when cast. Whatever is out of range falls back to the first part, which for a lone
        // collider is itself.
        return parts[static_cast<std::size_t>(index) < parts.size() ? index : 0];
    };
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Collider* a = partOf(*manifold.getBody0(), point.m_index0);
            Collider* b = partOf(*manifold.getBody1(), point.m_index1);
            const PairKey pair = std::minmax({a->id(), b->id()});
            const bool touches = point.getDistance() < touchingDistance || point.getAppliedImpulse() > 0;
            // A pair that touched in the last step stays for as long as Bullet keeps a point for
            // it. A gap of 0.015 thus begins no contact but does not end one, and a rocking body
            // is not reported again and again.
            if (!touches && !touching_.contains(pair)) continue;
            const Vec3 normal = fromBullet(point.m_normalWorldOnB);
            const float speed = std::abs(glm::dot(velocityOf(*a) - velocityOf(*b), normal));
            // The first point accepted for a pair stands for all its others.
            touching.emplace(pair, Meeting{a, b, fromBullet(point.getPositionWorldOnB()), normal, speed});
        }
    }
}

void PhysicsWorld::reportTriggers() {
    // Old overlaps must still get their exit after the last trigger has gone.
    if (triggers_.empty() && overlapping_.empty()) return;
    catchUp();
    Meetings overlapping;
    for (Collider* trigger : triggers_) {
        const btCollisionObject& volume = trigger->proxy_->object;
        if (!volume.getCollisionShape()->isConvex()) continue;
        const auto& shape = static_cast<const btConvexShape&>(*volume.getCollisionShape());
        const Bounds bounds = trigger->bounds();
        // In any order, since the pairs sort themselves.
        for (Collider* other : gatherNear(bounds.min, bounds.max))
            if (meet(*trigger, *other) && geometry::overlaps(shape, volume.getWorldTransform(), other->proxy_->object))
                overlapping.emplace(PairKey(trigger->id(), other->id()), Meeting{trigger, other});
    }

    const auto tellBoth = [](const Meeting& meeting, void (Component::*hook)(Collider&)) {
        // Hooks take the other collider by reference, so it must still exist. It is tested again
        // for the second side, since the first hook may have destroyed it.
        if (meeting.b) tell(meeting.a, hook, *meeting.b);
        if (meeting.a) tell(meeting.b, hook, *meeting.a);
    };
    const Meetings before = std::exchange(overlapping_, std::move(overlapping));
    for (const auto& [pair, meeting] : before)
        if (!overlapping_.contains(pair)) tellBoth(meeting, &Component::onTriggerExit);
    for (const auto& [pair, meeting] : overlapping_)
        tellBoth(meeting, before.contains(pair) ? &Component::onTriggerStay : &Component::onTriggerEnter);
}

void PhysicsWorld::report(const Meeting& meeting) {
    if (!meeting.a || !meeting.b) return;
    const Contact forA{meeting.b, meeting.b->object(), meeting.point, meeting.normal, meeting.speed};
    // Both contacts are built before any hook runs, so they describe the same moment. The normal
    // is turned round to point towards whichever side is told.
    const Contact forB{meeting.a, meeting.a->object(), meeting.point, -meeting.normal, meeting.speed};
    tell(meeting.a, &Component::onContact, forA);
    if (forB.collider) tell(meeting.b, &Component::onContact, forB);
}

} // namespace redoubt
