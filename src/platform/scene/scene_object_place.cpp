/*
 * Stores each object's place as local position, rotation and scale, and works out its world matrix
 * and rotation only when asked. A setter that changes something calls markMoved, which flags the
 * object and its subtree; the next world query runs updateWorldPlace, which brings the parents up
 * to date first. World setters convert into the parent's space and then use the local ones.
 */
#include "platform/scene/scene_object.h"

namespace redoubt {

void SceneObject::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) markMoved();
}

void SceneObject::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // Kept at unit length because setRotation uses the conjugate as the inverse.
    localRotation_ = glm::normalize(rotation);
    markMoved();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) markMoved();
}

Quat SceneObject::rotation() const {
    if (moved_) updateWorldPlace();
    return worldRotation_;
}

Vec3 SceneObject::scale() const {
    return parent_ ? parent_->scale() * localScale_ : localScale_;
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void SceneObject::setRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's part is undone from the left: under a
    // parent turned 90 degrees about up, a world turn of 120 becomes a local 30.
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void SceneObject::place(Vec3 position, Quat rotation) {
    setPosition(position);
    setRotation(rotation);
}

void SceneObject::setForward(Vec3 direction) {
    if (unit(direction) != Vec3(0)) setRotation(lookRotation(direction));
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(worldMatrix());
    // An object scaled to nothing has no inside to measure in.
    if (glm::determinant(axes) == 0) return {};
    return glm::inverse(axes) * (worldPoint - position());
}

std::uint32_t SceneObject::placeVersion() const {
    if (moved_) updateWorldPlace();
    return placeVersion_;
}

// Whatever lies below a moved object is marked already, since updating one updates its parents first.
void SceneObject::markMoved() {
    // A second move before anyone reads the place ends here, so onMoved does not run again until a
    // read has cleared the flag.
    if (std::exchange(moved_, true)) return;
    if (placeWatchers_ > 0)
        for (const auto& component : components_)
            if (component->isActive()) component->onMoved();
    for (SceneObject* child : children_) child->markMoved();
}

void SceneObject::updateWorldPlace() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    // The parent's worldRotation_ can be read directly because the worldMatrix() call just above
    // has refreshed it.
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    moved_ = false;
    ++placeVersion_;
}

} // namespace redoubt
