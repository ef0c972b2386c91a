#pragma once

#include <memory>
#include <span>

#include "platform/scene/scene_object.h"

namespace redoubt {

class RigidBody;
struct ColliderProxy;
struct ColliderShape;
struct TriangleSet;

/// The beginning of a touch, as one of its two sides sees it.
struct Contact {
    Ref<Collider> collider;  ///< The other side.
    Ref<SceneObject> object; ///< That collider's own object.
    Vec3 point;
    Vec3 normal;     ///< Out of the other side's surface.
    float speed = 0; ///< At which the two met.
};

/// A shape that casts can hit and bodies can touch. It follows its object, however that is moved or scaled, and
/// belongs to the nearest `RigidBody` on or above it, if any. Set the plain fields before it is activated.
class Collider : public Component {
public:
    /// Stops nothing and is not hit by casts. It and every solid collider within it, where their layers meet, get
    /// the trigger hooks.
    bool isTrigger = false;
    /// The path of its object's origin is swept, whether a body or a script moves it. It stops dead at the first
    /// thing in its way and both get a contact. It pushes nothing, and casts do not see it.
    bool isProjectile = false;

    ~Collider() override;

    Vec3 center() const { return center_; }
    void setCenter(Vec3 center);
    Ref<RigidBody> body() const;
    /// In the world; empty while the collider is inactive.
    Bounds bounds() const;

protected:
    explicit Collider(Vec3 center);
    void reshape();

private:
    friend class PhysicsWorld;

    virtual ColliderShape shape(Vec3 scale) const = 0;
    void onActivate() final;
    void onMoved() final;
    void onDeactivate() final;

    Vec3 center_;
    std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size_(size) {}

    Vec3 size() const { return size_; }
    void setSize(Vec3 size);

private:
    ColliderShape shape(Vec3 scale) const override;

    Vec3 size_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius_(radius) {}

    float radius() const { return radius_; }

private:
    ColliderShape shape(Vec3 scale) const override;

    float radius_;
};

class CapsuleCollider : public Collider {
public:
    enum class Axis { x, y, z };

    /// The height includes both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {}, Axis axis = Axis::y)
        : Collider(center), radius_(radius), height_(height), axis_(axis) {}

    float radius() const { return radius_; }
    float height() const { return height_; }
    void setHeight(float height);

private:
    ColliderShape shape(Vec3 scale) const override;

    float radius_;
    float height_;
    Axis axis_;
};

/// Triangles, solid from both sides, for what no force moves.
class MeshCollider final : public Collider {
public:
    /// A whole model at rest, or with `node` the meshes of that one node in its own space. The work of preparing
    /// them is done once for each asset.
    explicit MeshCollider(std::string_view model, std::string_view node = {});
    /// Three indices for each triangle.
    MeshCollider(std::span<const Vec3> points, std::span<const std::uint32_t> indices);

    /// Reads the model here, and does the rest of the work of the first constructor above on a thread of its own,
    /// so that making the collider later waits less.
    static void prepare(std::string_view model, std::string_view node = {});

private:
    ColliderShape shape(Vec3 scale) const override;

    std::shared_ptr<TriangleSet> triangles_;
};

} // namespace redoubt
