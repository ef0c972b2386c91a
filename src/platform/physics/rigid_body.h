#pragma once

#include <memory>

#include "platform/scene/scene_object.h"

namespace redoubt {

struct BodyProxy;

/// Lets physics move its object, with the colliders on and below it as its shape. The object is shown between its
/// last two steps, so it moves smoothly at any frame rate; placing it by hand puts the body there. A body never
/// passes through what stands still, however fast it is.
class RigidBody final : public Component {
public:
    bool useGravity = true;
    bool freezeRotation = false;
    /// The shares of speed and of spin lost each second.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;
    /// Radians a second.
    float maxAngularSpeed = 12;

    explicit RigidBody(float mass = 1);
    ~RigidBody() override;

    float mass() const { return mass_; }
    /// A kinematic body follows its object and ignores forces.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity);

    // A force or torque acts for the next step; an impulse at once. "Relative" ones are in the object's own axes.
    void addForce(Vec3 force);
    void addForceAt(Vec3 force, Vec3 point);
    void addRelativeForce(Vec3 force) { addForce(object().rotation() * force); }
    void addTorque(Vec3 torque);
    void addRelativeTorque(Vec3 torque) { addTorque(object().rotation() * torque); }
    void addImpulse(Vec3 impulse) { setVelocity(velocity_ + impulse / mass_); }
    void addTorqueImpulse(Vec3 impulse) { addTorque(impulse / stepTime); }
    /// A force away from a point `lift` below `center`, fading to nothing at `radius` from it.
    void addExplosionForce(float force, Vec3 center, float radius, float lift = 0);

private:
    friend class PhysicsWorld;

    void onActivate() override;
    void onMoved() override;
    void onDeactivate() override;
    Vec3 centerOfMass() const;
    void stop();

    float mass_;
    bool kinematic_ = false;
    bool disturbed_ = false;
    Vec3 velocity_, angularVelocity_, force_, torque_;
    std::unique_ptr<BodyProxy> proxy_;
};

/// Pins the body on this object, at the object's origin, to another body while neither is kinematic: one link of a
/// ragdoll. The two do not collide. Keep linked masses within tenfold of each other.
class Joint final : public Component {
public:
    Ref<RigidBody> connectedBody;
    /// How far the object may turn about its own axes, in degrees from its pose as it came alive. The limits about
    /// y stay within 80. Equal limits lock an axis: a knee has {0, 0, 0} and {130, 0, 0}.
    Vec3 lowerAngles, upperAngles;

    Joint(Ref<RigidBody> connected, Vec3 lower, Vec3 upper)
        : connectedBody(connected), lowerAngles(lower), upperAngles(upper) {}

private:
    friend class PhysicsWorld;

    void onAlive() override;
    void onActivate() override;
    void onDeactivate() override;

    Quat restRotation_; ///< In the axes of the connected body.
};

} // namespace redoubt
