/*
 * Mirrors the scene's colliders, bodies and joints in Bullet's world. Reports of change mostly
 * fill two queues, which catchUp works off before a query reads the broadphase. A solid collider
 * there either stands alone or is a part of one simulated body's compound shape. To change its
 * parts a body is withdrawn, which frees its colliders and joints, and then assembled anew. Joints
 * wait in looseJoints_ until both their bodies are simulated, and then move to links_.
 */
#include "platform/physics/private/physics_world.h"

#include <algorithm>

#include "platform/physics/private/bullet_math.h"

namespace redoubt {

namespace {

// Bullet pairs only what it has to solve: a simulated body with anything solid.
constexpr int bodyGroup = 1, solidGroup = 2, unpairedGroup = 4;

// Only the list of `a` is read, so a pair must be on both lists; remove takes it off both.
bool ignores(const Collider& a, const Collider& b) {
    return std::ranges::any_of(PhysicsWorld::proxyOf(a).ignored, [&](const auto& other) { return other.get() == &b; });
}

bool isSolid(const Collider& collider) {
    return !collider.isTrigger && !collider.isProjectile;
}

// A body without parts has no shape to work from and resists equally about each axis. Otherwise
// the least is a third of the greatest: (9, 1, 9) becomes (9, 3, 9).
btVector3 inertiaOf(const BodyProxy& proxy, float mass) {
    btVector3 inertia(mass, mass, mass);
    if (!proxy.parts.empty()) proxy.shape.calculateLocalInertia(mass, inertia);
    // A long thin body resists spinning about its length so little that the solver shakes it.
    const btScalar least = inertia[inertia.maxAxis()] / 3;
    inertia.setMax({least, least, least});
    return inertia;
}

template <class Callback>
struct Gatherer : Callback {
    bool process(const btBroadphaseProxy* proxy) override {
        // A body brings all its parts, even those whose own bounds were not touched, so each one
        // found is only a candidate.
        const auto colliders = PhysicsWorld::collidersOf(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        found.insert(found.end(), colliders.begin(), colliders.end());
        return true;
    }

    std::vector<Collider*> found;
};

} // namespace

PhysicsWorld::PhysicsWorld() {
    layersMet.fill(allLayers);
    // Bullet then refreshes only the bounds of active objects, so catchUp and followObject update
    // those of whatever was moved by hand.
    bullet_.setForceUpdateAllAabbs(false);
    // Scaled to a small body, the distance at which contacts are dropped is too short for it to come to rest.
    dispatcher_.setDispatcherFlags(0);
    bullet_.setGravity({0, 0, 0});
    bullet_.getSolverInfo().m_numIterations = 16;
}

void PhysicsWorld::add(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    proxy.sweptTo = collider.object().position();
    proxy.struck = nullptr;
    if (collider.isProjectile) projectiles_.push_back(&collider);
    if (collider.isTrigger) triggers_.push_back(&collider);
    noteChange(collider);
}

void PhysicsWorld::remove(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    // Neighbours are woken first, as that needs the bounds that are lost when the object leaves
    // Bullet's world.
    if (proxy.partOf) wakeAround(proxy.partOf->proxy_->body);
    if (proxy.standsAlone() && !collider.isTrigger) wakeAround(proxy.object);
    withdraw(collider);
    std::erase(projectiles_, &collider);
    std::erase(triggers_, &collider);
    for (const Ref<Collider>& other : std::exchange(proxy.ignored, {}))
        if (other) std::erase(other->proxy_->ignored, Ref<Collider>(collider));
}

void PhysicsWorld::noteChange(Collider& collider) {
    if (!std::exchange(collider.proxy_->queued, true)) changedColliders_.emplace_back(collider);
}

void PhysicsWorld::withdraw(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    // A part cannot leave the compound by itself: its whole body is taken apart, which also clears
    // partOf.
    if (proxy.partOf) withdraw(*proxy.partOf);
    if (proxy.standsAlone()) bullet_.removeCollisionObject(&proxy.object);
    noteChange(collider);
}

void PhysicsWorld::noteChange(RigidBody& body) {
    if (!std::exchange(body.proxy_->queued, true)) changedBodies_.emplace_back(body);
}

void PhysicsWorld::withdraw(RigidBody& body) {
    BodyProxy& proxy = *body.proxy_;
    noteChange(body);
    if (!proxy.isSimulated()) return;

    // Constraints refer to their bodies, so they go before the body does. Their joints turn loose,
    // to be linked again after the body is assembled.
    std::erase_if(links_, [&](const Link& link) {
        btTypedConstraint& constraint = *link.constraint;
        if (&constraint.getRigidBodyA() != &proxy.body && &constraint.getRigidBodyB() != &proxy.body) return false;
        bullet_.removeConstraint(&constraint);
        looseJoints_.emplace(link.joint->id(), link.joint);
        return true;
    });
    bullet_.removeRigidBody(&proxy.body);
    std::erase(simulated_, &body);
    while (proxy.shape.getNumChildShapes() > 0) proxy.shape.removeChildShapeByIndex(0);
    for (Collider* part : std::exchange(proxy.parts, {})) {
        part->proxy_->partOf = nullptr;
        noteChange(*part);
    }
}

void PhysicsWorld::add(Joint& joint) {
    // Keying by id links joints in an order that does not depend on their addresses.
    looseJoints_.emplace(joint.id(), &joint);
    jointsChanged_ = true;
}

void PhysicsWorld::remove(Joint& joint) {
    looseJoints_.erase(joint.id());
    const auto link = std::ranges::find(links_, &joint, &Link::joint);
    if (link == links_.end()) return;
    bullet_.removeConstraint(link->constraint.get());
    links_.erase(link);
}

// The queues grow while they are walked, as taking a body apart frees its colliders.
void PhysicsWorld::catchUp() {
    // A solid collider that is in neither place may be new to its body, so the body is taken apart
    // to be built with it. That can reallocate the queue, hence the index.
    for (std::size_t i = 0; i < changedColliders_.size(); ++i) {
        const Collider* collider = changedColliders_[i].get();
        if (!collider || !collider->isActive() || !isSolid(*collider)) continue;
        if (collider->proxy_->partOf || collider->proxy_->standsAlone()) continue;
        if (const Ref<RigidBody> body = collider->body()) withdraw(*body);
    }

    // Bodies come before the last pass over colliders, since assembling decides which colliders
    // are parts and which are added by themselves.
    for (std::size_t i = 0; i < changedBodies_.size(); ++i) {
        RigidBody* body = changedBodies_[i].get();
        if (!body) continue;
        if (body->proxy_->isSimulated())
            followObject(*body);
        else if (body->isActive() && !body->isKinematic())
            assemble(*body);
        body->proxy_->queued = false;
    }
    changedBodies_.clear();

    for (const Ref<Collider>& collider : changedColliders_) {
        if (!collider) continue;
        ColliderProxy& proxy = *collider->proxy_;
        proxy.queued = false;
        // A trigger is placed but not added to Bullet's world; a projectile is neither.
        if (!collider->isActive() || collider->isProjectile) continue;
        follow(*collider);
        if (proxy.standsAlone())
            bullet_.updateSingleAabb(&proxy.object);
        else if (!proxy.partOf && !collider->isTrigger)
            bullet_.addCollisionObject(&proxy.object, solidGroup, bodyGroup);
    }
    changedColliders_.clear();
}

bool PhysicsWorld::meet(const Collider& a, const Collider& b) const {
    return &a != &b && (layersMet[a.object().layer()] & maskOf(b.object().layer())) && !ignores(a, b);
}

// For bodies of 2 and 3 parts, one ignored pair out of the 6 lets the two bodies pass through each
// other.
bool PhysicsWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    if (!btCollisionDispatcher::needsCollision(a, b)) return false;
    const auto ours = collidersOf(*a), theirs = collidersOf(*b);
    const PhysicsWorld& world = physicsWorld();
    // Two bodies meet or pass as wholes.
    return std::ranges::all_of(ours, [&](const Collider* one) {
        return std::ranges::all_of(theirs, [&](const Collider* other) { return world.meet(*one, *other); });
    });
}

// The user pointer is a RigidBody on a rigid body and a ColliderProxy on any other object. The
// span views the proxy's own data, so taking a body apart makes it stale.
std::span<Collider* const> PhysicsWorld::collidersOf(const btCollisionObject& object) {
    if (btRigidBody::upcast(&object)) return static_cast<RigidBody*>(object.getUserPointer())->proxy_->parts;
    return {&static_cast<ColliderProxy*>(object.getUserPointer())->collider, 1};
}

std::vector<Collider*> PhysicsWorld::collidersNear(Vec3 low, Vec3 high) {
    std::vector<Collider*> found = gatherNear(low, high);
    // The broadphase's order depends on what was added and moved before; sorting by id makes
    // results repeatable.
    std::ranges::sort(found, {}, &Collider::id);
    return found;
}

std::vector<Collider*> PhysicsWorld::gatherNear(Vec3 low, Vec3 high) {
    Gatherer<btBroadphaseAabbCallback> gatherer;
    catchUp();
    broadphase_.aabbTest(toBullet(low), toBullet(high), gatherer);
    return std::move(gatherer.found);
}

std::vector<Collider*> PhysicsWorld::collidersAlong(Vec3 from, Vec3 to, float radius) {
    Gatherer<btBroadphaseRayCallback> gatherer;
    const Vec3 direction = unit(to - from);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis that the ray does not move along gets a huge number in place of a division by
        // zero.
        gatherer.m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
        gatherer.m_signs[axis] = direction[axis] < 0;
    }
    gatherer.m_lambda_max = glm::distance(from, to);
    catchUp();
    broadphase_.rayTest(toBullet(from), toBullet(to), gatherer, toBullet(Vec3(-radius)), toBullet(Vec3(radius)));
    return std::move(gatherer.found);
}

void PhysicsWorld::follow(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy_;
    const SceneObject& object = collider.object();
    const Vec3 scale = object.scale();
    // A part keeps the size that its body was assembled with.
    if (!proxy.shape.solid || (scale != proxy.scale && !proxy.partOf)) {
        proxy.scale = scale;
        proxy.shape = collider.shape(scale);
        proxy.object.setCollisionShape(proxy.shape.solid.get());
        if (proxy.standsAlone()) bullet_.refreshBroadphaseProxy(&proxy.object);
    }
    proxy.object.setWorldTransform(toBullet(object.toWorld(collider.center()), object.rotation() * proxy.shape.turn));
}

void PhysicsWorld::assemble(RigidBody& body) {
    BodyProxy& proxy = *body.proxy_;
    const SceneObject& object = body.object();
    const Pose pose{object.position(), object.rotation()};

    btVector3 middle(0, 0, 0);
    proxy.innerRadius = unlimited;
    for (const Ref<Collider>& part : object.getAllInChildren<Collider>()) {
        if (!part->isActive() || !isSolid(*part) || part->body().get() != &body) continue;
        // Withdrawn so that it is not in Bullet's world twice, and measured before partOf is set,
        // since follow keeps the old size of a part.
        withdraw(*part);
        follow(*part);
        // A mesh cannot move as part of a Bullet body. Withdrawing has queued it, so catchUp adds
        // it by itself.
        if (part->proxy_->shape.solid->isConcave()) continue;
        part->proxy_->partOf = &body;
        proxy.parts.push_back(part.get());
        // The centre of mass is the plain average of the parts' centres, whatever their sizes:
        // centres at x = 0 and 2 give 1.
        middle += part->proxy_->object.getWorldTransform().getOrigin();
        btVector3 low, high;
        part->proxy_->shape.solid->getAabb(btTransform::getIdentity(), low, high);
        // The smallest half size among the parts: a box of half sizes (0.5, 0.1, 2) gives 0.1.
        proxy.innerRadius = std::min(proxy.innerRadius, high[high.minAxis()]);
    }
    const Vec3 centerOfMass = proxy.parts.empty() ? pose.position : fromBullet(middle / proxy.parts.size());
    proxy.massOffset = glm::conjugate(pose.rotation) * (centerOfMass - pose.position);
    proxy.previous = proxy.shown = pose;
    // The body is placed before its parts are attached, as their offsets are taken from its
    // transform.
    putAt(proxy, pose);

    for (const Collider* part : proxy.parts) {
        const btCollisionObject& piece = part->proxy_->object;
        proxy.shape.addChildShape(proxy.body.getWorldTransform().inverseTimes(piece.getWorldTransform()),
                                  part->proxy_->shape.solid.get());
    }
    proxy.shape.recalculateLocalAabb();
    proxy.body.setMassProps(body.mass(), inertiaOf(proxy, body.mass()));
    proxy.body.updateInertiaTensor();
    const bool touchable = !proxy.parts.empty();
    bullet_.addRigidBody(&proxy.body, touchable ? bodyGroup : unpairedGroup, touchable ? bodyGroup | solidGroup : 0);

    proxy.depth = 0;
    for (auto parent = object.parent(); parent; parent = parent->parent()) ++proxy.depth;
    const auto depthOf = [](const RigidBody* other) { return other->proxy_->depth; };
    // Sorting by depth puts a parent before the bodies under it: a new 1 goes into 0, 1, 2 just
    // before the 2.
    simulated_.insert(std::ranges::upper_bound(simulated_, proxy.depth, {}, depthOf), &body);
    jointsChanged_ |= touchable;
}

// Whatever differs from the pose that physics last gave the object was set by hand, and the body takes it over.
void PhysicsWorld::followObject(RigidBody& body) {
    BodyProxy& proxy = *body.proxy_;
    const Pose pose{body.object().position(), body.object().rotation()};
    const bool moved = pose.position != proxy.shown.position, turned = pose.rotation != proxy.shown.rotation;
    // Position and rotation are taken over separately, so moving an object by hand leaves its
    // simulated turn alone. Setting previous as well leaves no trace of the old place.
    if (moved) proxy.previous.position = proxy.current.position = pose.position;
    if (turned) proxy.previous.rotation = proxy.current.rotation = pose.rotation;
    proxy.shown = pose;
    if (!moved && !turned) return;
    putAt(proxy, proxy.current);
    bullet_.updateSingleAabb(&proxy.body);
}

void PhysicsWorld::putAt(BodyProxy& proxy, Pose pose) {
    proxy.current = pose;
    // Bullet places a body by its centre of mass: an unturned body at (3, 0, 0) with an offset of
    // (0, 1, 0) goes to (3, 1, 0).
    proxy.body.setCenterOfMassTransform(toBullet(pose.position + pose.rotation * proxy.massOffset, pose.rotation));
    proxy.body.activate(true);
}

void PhysicsWorld::wakeAround(const btCollisionObject& object) {
    // The object must still be in Bullet's world. Without the waking, a sleeping body that rested
    // on it would hang in the air.
    const btBroadphaseProxy& gone = *object.getBroadphaseHandle();
    for (RigidBody* body : simulated_) {
        const btBroadphaseProxy& other = *body->proxy_->body.getBroadphaseHandle();
        if (TestAabbAgainstAabb2(gone.m_aabbMin, gone.m_aabbMax, other.m_aabbMin, other.m_aabbMax))
            body->proxy_->body.activate(true);
    }
}

void PhysicsWorld::linkJoints() {
    if (!std::exchange(jointsChanged_, false)) return;
    std::erase_if(looseJoints_, [this](const auto& entry) {
        Joint& joint = *entry.second;
        const Ref<RigidBody> own = joint.object().get<RigidBody>(), other = joint.connectedBody;
        if (!own || !other || !own->proxy_->isSimulated() || !other->proxy_->isSimulated()) return false;

        // Both are taken as they are shown, since one may be part of the way through a step.
        const auto frameIn = [&](const RigidBody& body, Quat rotation) {
            // Bullet measures from the centre of mass, so the offset is taken off: a pivot 2 up
            // with the centre 0.5 up lies at 1.5.
            const Vec3 pivot = joint.object().position() - body.object().position();
            return toBullet(glm::conjugate(body.object().rotation()) * pivot - body.proxy_->massOffset, rotation);
        };
        auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
            own->proxy_->body, other->proxy_->body, frameIn(*own, noRotation), frameIn(*other, joint.restRotation_));
        // Only the angles are given a range; Bullet's linear limits start at zero, which holds the
        // two pivots together.
        constraint->setAngularLowerLimit(toBullet(glm::radians(joint.lowerAngles)));
        constraint->setAngularUpperLimit(toBullet(glm::radians(joint.upperAngles)));
        // Passing true stops the linked bodies from colliding with each other.
        bullet_.addConstraint(constraint.get(), true);
        links_.push_back({&joint, std::move(constraint)});
        return true;
    });
}

} // namespace redoubt
