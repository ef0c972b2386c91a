/*
 * Converts between world and screen for a camera. The point and ray conversions share the scale
 * from pixelsAtOneMetre, so that they agree with each other, and viewProjection uses the same half
 * angle.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/find.h"
#include "platform/scene/runtime.h"

namespace redoubt {
namespace {

Vec2 screenCentre() {
    return Vec2(screen().size) / 2.0f;
}

float halfAngle(float fieldOfView) {
    // The clamp keeps the tangent above zero and finite.
    return glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f) / 2);
}

} // namespace

Ref<Camera> Camera::main() {
    for (const auto& object : findAllByTag("MainCamera"))
        if (const auto camera = object->get<Camera>(); camera && camera->isEnabled()) return camera;
    return {};
}

Picture Camera::showInPicture() {
    if (!picture_) picture_ = Picture::blank(1, 1);
    return picture_;
}

float Camera::pixelsAtOneMetre() const {
    // A screen 1080 high at 90 degrees gives 540 pixels, as the tangent of 45 degrees is 1.
    return screenCentre().y / std::tan(halfAngle(fieldOfView));
}

Vec3 Camera::worldToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(object().rotation()) * (point - object().position());
    // A point level with the camera has no place on screen, and dividing by its depth would fail.
    if (local.z == 0) return {screenCentre(), 0};
    return {screenCentre() + Vec2(local) * pixelsAtOneMetre() / local.z, local.z};
}

Vec3 Camera::screenToWorld(Vec3 screenPoint) const {
    const Vec2 atOneMetre = (Vec2(screenPoint) - screenCentre()) / pixelsAtOneMetre();
    return object().position() + object().rotation() * (Vec3(atOneMetre, 1) * screenPoint.z);
}

Ray Camera::screenRay(Vec2 screenPoint) const {
    // Left unnormalised with a forward part of 1, so that scaling by nearClip ends on the flat
    // plane.
    const Vec3 heading = object().rotation() * Vec3((screenPoint - screenCentre()) / pixelsAtOneMetre(), 1);
    return {object().position() + heading * nearClip, unit(heading)};
}

Mat4 Camera::viewProjection(float aspect) const {
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
    return glm::perspectiveLH_NO(2 * halfAngle(fieldOfView), aspect, nearClip, farClip) * view;
}

} // namespace redoubt
