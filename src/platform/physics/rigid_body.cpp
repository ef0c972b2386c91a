/*
 * Records what is asked of a body until PhysicsWorld takes it up in its next step. Forces add up,
 * velocities are replaced, and both set disturbed_, which wakes a sleeping body. Joints enter and
 * leave the world with their component.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/private/physics_world.h"

namespace redoubt {

RigidBody::RigidBody(float mass) : mass_(mass), proxy_(std::make_unique<BodyProxy>()) {
    proxy_->body.setUserPointer(this);
    proxy_->body.setSleepingThresholds(0.25f, 0.8f);
}

// Defined here because deleting the proxy needs the complete BodyProxy, which the header only
// declares.
RigidBody::~RigidBody() = default;

void RigidBody::setKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    if (kinematic) stop();
    if (isActive()) physicsWorld().withdraw(*this);
}

void RigidBody::setVelocity(Vec3 velocity) {
    if (kinematic_) return;
    velocity_ = velocity;
    disturbed_ = true;
}

void RigidBody::setAngularVelocity(Vec3 angularVelocity) {
    if (kinematic_) return;
    angularVelocity_ = angularVelocity;
    disturbed_ = true;
}

void RigidBody::addForce(Vec3 force) {
    if (kinematic_) return;
    force_ += force;
    disturbed_ = true;
}

void RigidBody::addForceAt(Vec3 force, Vec3 point) {
    addForce(force);
    // A force of (0, 10, 0) applied 2 along x from the centre adds a torque of (0, 0, 20).
    addTorque(glm::cross(point - centerOfMass(), force));
}

void RigidBody::addTorque(Vec3 torque) {
    if (kinematic_) return;
    torque_ += torque;
    disturbed_ = true;
}

void RigidBody::addExplosionForce(float force, Vec3 center, float radius, float lift) {
    const Vec3 middle = centerOfMass();
    // At distance 2 of a radius of 8 the strength is 0.75, and beyond the radius it is 0. A radius
    // of 0 means full strength everywhere.
    const float strength = radius > 0 ? clamp01(1 - glm::distance(middle, center) / radius) : 1;
    addForce(unit(middle - center + worldUp * lift) * force * strength);
}

void RigidBody::onActivate() {
    physicsWorld().noteChange(*this);
}

void RigidBody::onMoved() {
    if (proxy_->isSimulated()) physicsWorld().noteChange(*this);
}

void RigidBody::onDeactivate() {
    stop();
    physicsWorld().withdraw(*this);
}

Vec3 RigidBody::centerOfMass() const {
    physicsWorld().catchUp();
    return object().position() + object().rotation() * proxy_->massOffset;
}

void RigidBody::stop() {
    velocity_ = angularVelocity_ = force_ = torque_ = {};
}

void Joint::onAlive() {
    // Keeps the pose relative to the connected body, so turning both together leaves it unchanged.
    if (connectedBody) restRotation_ = glm::conjugate(connectedBody->object().rotation()) * object().rotation();
}

void Joint::onActivate() {
    physicsWorld().add(*this);
}

void Joint::onDeactivate() {
    physicsWorld().remove(*this);
}

} // namespace redoubt
