#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "platform/physics/physics.h"
#include "platform/physics/private/proxies.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/system.h"

namespace redoubt {

/// Keeps Bullet's world in step with the scene. Components only report what has changed; the work is put off until
/// the next step or query, so a collider that stands still costs nothing.
class PhysicsWorld {
public:
    PhysicsWorld();

    LayerMask defaultLayers = allLayers;
    std::array<LayerMask, 32> layersMet;

    void add(Collider& collider);
    void remove(Collider& collider);
    void noteChange(Collider& collider);
    /// Takes it out of Bullet's world, to be put back as it then is.
    void withdraw(Collider& collider);
    void noteChange(RigidBody& body);
    void withdraw(RigidBody& body);
    void add(Joint& joint);
    void remove(Joint& joint);
    /// Brings Bullet up to date with the changes noted.
    void catchUp();

    bool meet(const Collider& a, const Collider& b) const;
    /// The solid colliders whose bounds a box, or a box swept along a line, touches.
    std::vector<Collider*> collidersNear(Vec3 low, Vec3 high);
    std::vector<Collider*> collidersAlong(Vec3 from, Vec3 to, float radius = 0);
    static std::span<Collider* const> collidersOf(const btCollisionObject& object);
    static ColliderProxy& proxyOf(const Collider& collider) { return *collider.proxy_; }

private:
    class Dispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    class Task final : public System {
    public:
        Task(Phase phase, std::function<void()> work) : System(phase), work_(std::move(work)) {}
        void update() override { work_(); }

    private:
        std::function<void()> work_;
    };

    /// The ids of two colliders, which also give contacts their order.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Meeting {
        Ref<Collider> a, b;
        Vec3 point;
        Vec3 normal; ///< Out of `b`.
        float speed = 0;
    };
    using Meetings = std::map<PairKey, Meeting>;

    struct Link {
        Joint* joint = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
    };

    // physics_world.cpp: what is in Bullet's world, and where
    void follow(Collider& collider);
    void assemble(RigidBody& body);
    void followObject(RigidBody& body);
    static void putAt(BodyProxy& proxy, Pose pose);
    /// As `collidersNear`, in the broadphase's order.
    std::vector<Collider*> gatherNear(Vec3 low, Vec3 high);
    void wakeAround(const btCollisionObject& object);
    void linkJoints();

    // stepping.cpp
    void step();
    static void handOver(RigidBody& body);
    void takeBack(RigidBody& body, Meetings& touching);
    void stopAtWalls(RigidBody& body, Meetings& touching);
    void show(float share);
    void sweepProjectiles(bool withBodies);
    std::optional<Meeting> sweep(Collider& projectile, Vec3 from, Vec3 to);
    void gatherContacts(Meetings& touching);
    void reportTriggers();
    static void report(const Meeting& meeting);

    btDefaultCollisionConfiguration configuration_;
    Dispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld bullet_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::vector<Ref<Collider>> changedColliders_;
    std::vector<Ref<RigidBody>> changedBodies_;
    std::vector<RigidBody*> simulated_;
    std::vector<Collider*> triggers_, projectiles_;
    std::map<std::uint64_t, Joint*> looseJoints_;
    std::vector<Link> links_;
    bool jointsChanged_ = false;
    Meetings touching_, overlapping_;

    Task stepping_{Phase::physics, [this] { step(); }};
    Task showing_{Phase::afterPhysics, [this] { show(stepShare()); }};
    // What scripts move by hand is swept before it can be drawn on the far side of a wall.
    Task sweeping_{Phase::late, [this] { sweepProjectiles(false); }};
};

inline PhysicsWorld& physicsWorld() {
    return perRun<PhysicsWorld>();
}

} // namespace redoubt
