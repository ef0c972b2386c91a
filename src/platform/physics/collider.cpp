/*
 * Turns the colliders' sizes, scales and models into Bullet shapes, and tells the physics world
 * when a collider appears, moves, changes or goes. Changing a dimension discards the built shape
 * instead of editing it, and the `shape` overrides describe a new one for a given scale. Mesh
 * colliders made from a model share one triangle tree for each pair of model and node, built on
 * first use or ahead of time by `prepare`.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <future>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "platform/assets/model_asset.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/physics/private/bullet_math.h"
#include "platform/physics/private/physics_world.h"

namespace redoubt {

namespace {

/// An object may be scaled to nothing, but a shape may not.
Vec3 magnitude(Vec3 scale) {
    return glm::max(glm::abs(scale), Vec3(1e-4f));
}

struct Triangles {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
};

/// Only the model is read here; the tree over its triangles is left to the caller.
Triangles trianglesOf(std::string_view modelName, std::string_view nodeName) {
    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
    std::vector<Mat4> places;
    for (const ModelNode& node : loadModel(modelName).nodes) {
        const Mat4 local =
            glm::scale(glm::translate(Mat4(1), node.position) * glm::mat4_cast(node.rotation), node.scale);
        // Parents must come before their children in the list. The place is stored before the name
        // filter, because a skipped node may still be the parent of a later one.
        places.push_back(node.parent < 0 ? local : places[node.parent] * local);
        if (!nodeName.empty() && node.name != nodeName) continue;
        for (const MeshData& mesh : node.meshes) {
            // Indices go in before this mesh's vertices, while the size of `points` is still the
            // offset: after a mesh of 24 vertices, index 0 becomes 24.
            for (const std::uint32_t index : mesh.indices) indices.push_back(index + points.size());
            for (const MeshData::Vertex& vertex : mesh.vertices)
                points.push_back(nodeName.empty() ? Vec3(places.back() * Vec4(vertex.position, 1)) : vertex.position);
        }
    }
    if (indices.empty()) throw FatalError(format("The model {} has no triangles under \"{}\"", modelName, nodeName));
    return {std::move(points), std::move(indices)};
}

using PreparedTriangles = std::shared_future<std::shared_ptr<TriangleSet>>;

/// Kept for the whole run, since the assets are; at the end each waits for a tree still being built.
PreparedTriangles& preparedTriangles(std::string_view model, std::string_view node) {
    // An entry whose future is not valid has not been built yet. References into a map survive
    // later insertions, so callers can hold theirs while they load. Nothing locks the map, so keep
    // its callers on one thread.
    static std::map<std::pair<std::string, std::string>, PreparedTriangles> prepared;
    return prepared[{std::string(model), std::string(node)}];
}

std::shared_ptr<TriangleSet> treeOver(const Triangles& triangles) {
    return std::make_shared<TriangleSet>(triangles.points, triangles.indices);
}

} // namespace

// `array` points into the copied lists and `tree` points to `array`, so the lists must not be
// resized afterwards. An empty point list throws at `points.at(0)`.
TriangleSet::TriangleSet(std::span<const Vec3> pointList, std::span<const std::uint32_t> indexList)
    : points(pointList.begin(), pointList.end()),
      indices(indexList.begin(), indexList.end()),
      array(indices.size() / 3, reinterpret_cast<int*>(indices.data()), 3 * sizeof(int), points.size(), &points.at(0).x,
            sizeof(Vec3)),
      tree(&array, true) {}

Collider::Collider(Vec3 center) : center_(center), proxy_(std::make_unique<ColliderProxy>()) {
    proxy_->collider = this;
    btCollisionObject& solid = proxy_->object;
    solid.setUserPointer(proxy_.get());
    solid.forceActivationState(ISLAND_SLEEPING);
    // Bullet multiplies the values of the two sides, so these leave it to the body.
    solid.setFriction(1);
    solid.setRestitution(1);
}

Collider::~Collider() = default;

void Collider::setCenter(Vec3 center) {
    if (std::exchange(center_, center) != center) reshape();
}

Ref<RigidBody> Collider::body() const {
    return object().getInParents<RigidBody>();
}

Bounds Collider::bounds() const {
    if (!isActive()) return {};
    if (isProjectile) return {object().position(), object().position()};
    // Moves are only noted when they happen, so the transform read below could be stale without
    // this.
    physicsWorld().catchUp();
    btVector3 low, high;
    proxy_->shape.solid->getAabb(proxy_->object.getWorldTransform(), low, high);
    return {fromBullet(low), fromBullet(high)};
}

// The world lets go of the collider before its shape is freed. An inactive collider has only the
// shape to drop.
void Collider::reshape() {
    if (isActive()) physicsWorld().withdraw(*this);
    proxy_->shape = {};
}

void Collider::onActivate() {
    physicsWorld().add(*this);
}

void Collider::onMoved() {
    physicsWorld().noteChange(*this);
}

void Collider::onDeactivate() {
    physicsWorld().remove(*this);
}

void BoxCollider::setSize(Vec3 size) {
    if (std::exchange(size_, size) != size) reshape();
}

// Bullet takes half extents: size 2 at scale 3 gives 3.
ColliderShape BoxCollider::shape(Vec3 scale) const {
    return {std::make_unique<btBoxShape>(toBullet(magnitude(size_ * scale) / 2.0f))};
}

ColliderShape SphereCollider::shape(Vec3 scale) const {
    scale = magnitude(scale);
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 at scale (1, 2, 1) becomes
    // 1.
    return {std::make_unique<btSphereShape>(radius_ * std::max({scale.x, scale.y, scale.z}))};
}

void CapsuleCollider::setHeight(float height) {
    if (std::exchange(height_, height) != height) reshape();
}

ColliderShape CapsuleCollider::shape(Vec3 scale) const {
    scale = magnitude(scale);
    const int along = static_cast<int>(axis_);
    const float radius = radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const Vec3 turns[] = {{0, 0, 90}, {}, {90, 0, 0}};
    // Bullet's capsule stands along y and its height leaves out the caps, so height 2 with radius
    // 0.5 passes 1. When the caps use up the whole height, a sphere remains. The turn lays the
    // capsule along x or z.
    return {std::make_unique<btCapsuleShape>(radius, std::max(0.0f, height_ * scale[along] - 2 * radius)),
            fromAngles(turns[along])};
}

MeshCollider::MeshCollider(std::string_view model, std::string_view node) : Collider({}) {
    PreparedTriangles& triangles = preparedTriangles(model, node);
    if (!triangles.valid()) {
        std::promise<std::shared_ptr<TriangleSet>> made;
        made.set_value(treeOver(trianglesOf(model, node)));
        triangles = made.get_future().share();
    }
    // Waits here if `prepare` started a tree that is not finished, and rethrows an error from
    // building it.
    triangles_ = triangles.get();
}

void MeshCollider::prepare(std::string_view model, std::string_view node) {
    PreparedTriangles& triangles = preparedTriangles(model, node);
    if (triangles.valid()) return;
    // The capture reads the model on the calling thread, so a missing node throws here; only the
    // tree is built on the other thread.
    triangles = std::async(std::launch::async, [read = trianglesOf(model, node)] { return treeOver(read); }).share();
}

MeshCollider::MeshCollider(std::span<const Vec3> points, std::span<const std::uint32_t> indices)
    : Collider({}), triangles_(std::make_shared<TriangleSet>(points, indices)) {}

ColliderShape MeshCollider::shape(Vec3 scale) const {
    // The scaled shape wraps the shared tree without copying it, so colliders of different scales
    // can use the same one. The scale keeps its sign, which lets a mirrored object have a mirrored
    // mesh.
    return {std::make_unique<btScaledBvhTriangleMeshShape>(&triangles_->tree, toBullet(scale))};
}

} // namespace redoubt
